// The art manifest (content/art/manifest.json): every picture, sprite sheet, sound and music
// file of the content pack, with the size the layouts need and how the placeholder is drawn.
#pragma once

#include "Colour.h"

#include <optional>
#include <string>
#include <vector>

namespace artgen {

// A word or a symbol painted where the picture's screen leaves room for it: captions beside the
// places the game writes its figures, the contents of a board the game writes nothing on.
struct Content {
    std::string text;      // one line, or empty for a symbol
    std::string symbol;    // an icon symbol (see Symbols.h), centred on the point
    float x = 0, y = 0;    // picture pixels from the bottom left, as the game places its children
    float size = 0;        // the text's pixel size, or the symbol's side
    float anchorX = 0.5f;  // text: 0 starts at the point, 0.5 is centred on it, 1 ends at it
    Colour colour = kWhite;
};

struct Picture {
    std::string name;  // as the code names it: without extension, or whole ("alphaBg.png", "weixin1.jpg")
    int width = 0, height = 0;
    std::string look;  // painter: button, panel, icon, shape, text, bar, backdrop, portrait, comic, ...
    std::string text;  // caption, title or name shown on it
    Colour colour;
    bool pressed = false;  // the pressed state of a button or icon
    bool opaque = false;   // written without an alpha channel
    bool nameOnTop = false;  // an icon whose bottom the game writes on (unit and skill cards' call cost)
    std::string symbol;    // icons
    std::string shape;     // shapes
    std::string facing;    // portraits: left, right, front
    int scene = 0, tile = 0, stage = 0;
    bool night = false;
    std::vector<std::string> sectors;  // prize wheel labels, clockwise from 0°
    std::vector<Content> contents;     // painted over the look
    std::string purpose;

    // The file below the resource root: the name, plus ".png" unless it carries an extension.
    std::string file() const;
};

struct Animation {
    std::string name;  // frames are "<name>%.4d" from 0000
    int frames = 0;
    int width = 0, height = 0;    // untrimmed frame size
    int anchorX = 0, anchorY = 0; // pixels from the frame's left and top edges
    std::string motion;  // act of the sheet's figure (idle, run, attack, ...), or empty
    std::string effect;  // effect shape when the frames are not the figure
    Colour colour;

    std::string frameName(int index) const;
};

// A single named frame (the digit sheet).
struct Glyph {
    std::string name;
    int width = 0, height = 0;
    std::string text;
    Colour colour;
};

// The unit a sheet's act animations show.
struct Figure {
    std::string name;
    std::string side;    // player or enemy
    std::string body;    // soldier, hero, ninja, horse, tank, wall, ...
    std::string weapon;  // blade, rifle, mortar, ...
    Colour colour;
};

struct Sheet {
    std::string base;  // "<base>.plist" + "<base>.png"
    std::optional<Figure> figure;
    std::vector<Animation> animations;
    std::vector<Glyph> glyphs;

    std::string plistFile() const { return base + ".plist"; }
    std::string pngFile() const { return base + ".png"; }
};

struct SoundRecipe {
    std::string wave;  // sine, square, triangle, saw, noise, voice
    float startFreq = 0, endFreq = 0;  // a sweep, when no notes are given
    std::vector<float> notes;          // equal-length steps, Hz
    float seconds = 0;
    float noise = 0;    // 0..1 noise mixed in
    float tremolo = 0;  // Hz of amplitude wobble
    float vibrato = 0;  // Hz of pitch wobble
    int repeat = 1;     // bursts within the length (machine gun, brawl)
    int syllables = 0;  // voices
};

struct Sound {
    int id = 0;
    std::string file;
    std::string purpose;
    SoundRecipe recipe;
};

struct Music {
    std::string file;
    std::string purpose;
    int tempo = 0;  // beats a minute
    int bars = 0;   // 4/4 bars in the loop
    int root = 0;   // MIDI note of the key
    std::string mode;  // major or minor
    int seed = 0;
};

struct Manifest {
    std::vector<Picture> pictures;
    std::vector<Sheet> sheets;
    std::vector<Sound> sounds;
    std::vector<Music> music;

    // Throws std::runtime_error naming the entry and key on malformed input.
    static Manifest parse(const std::string& json);
    static Manifest load(const std::string& path);

    const Animation* findAnimation(const std::string& name, const Sheet** sheet = nullptr) const;
    const Picture* findPicture(const std::string& name) const;
    const Sound* findSound(const std::string& file) const;
};

}  // namespace artgen
