// The four chapter comics as data: each chapter's pages (a layout and its pictures) and its
// stages in playing order (a picture of the page fading in, or a caption).
#pragma once

#include <string>
#include <vector>

struct BattleCartoonScript {
    enum class Layout { TwoStacked, TwoSideBySide, TwoSideBySideCh4Page1, TwoSideBySideCh4Page2, ThreeInARow, Single };
    enum class StageKind { Picture, SpeakerLeft, SpeakerRight, Narration };

    struct Page {
        Layout layout;
        std::vector<std::string> pictures;
        bool keepPortrait = false;  // the portrait stays (hidden) when this page comes
    };
    struct Stage {
        int number;
        StageKind kind;
        int page = 0;                // picture stages: the page (a new one starts with picture 0)
        int picture = 0;             // picture stages: the picture of the page
        std::string text;            // captions
        std::string portrait;        // speaker captions
        bool removePortrait = false; // narration: any portrait is removed first
    };
    struct Chapter {
        std::vector<Page> pages;
        std::vector<Stage> stages;
    };

    // Chapters 0..3; null for any other index.
    static const Chapter* chapter(int index);
};
