// A sprite menu item made from picture files.
#pragma once

#include "engine/MenuItemSprite.h"

#include <string_view>

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    // Null when the normal picture is missing; a missing selected or disabled one is skipped.
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile, Callback callback,
                                 bool addExtension = false);
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile,
                                 std::string_view disabledFile, Callback callback, bool addExtension = false);
    bool initWithFiles(std::string_view normalFile, std::string_view selectedFile, std::string_view disabledFile,
                       Callback callback, bool addExtension);
};

}  // namespace engine
