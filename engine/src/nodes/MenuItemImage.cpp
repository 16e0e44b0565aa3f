/*
 * Builds a menu item from image file names, loading each named file as a sprite and passing the
 * resulting nodes to initWithImages.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"
#include "nodes/CreateWith.h"

namespace engine {

MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile, Callback callback,
                                     bool addExtension) {
    // The empty name in third place means there is no disabled image.
    return create(normalFile, selectedFile, {}, std::move(callback), addExtension);
}

MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile,
                                     std::string_view disabledFile, Callback callback, bool addExtension) {
    return createWith<MenuItemImage>([&](MenuItemImage& item) {
        return item.initWithFiles(normalFile, selectedFile, disabledFile, std::move(callback), addExtension);
    });
}

bool MenuItemImage::initWithFiles(std::string_view normalFile, std::string_view selectedFile,
                                  std::string_view disabledFile, Callback callback, bool addExtension) {
    auto image = [addExtension](std::string_view file) -> Node* {
        // An empty name yields null instead of a load attempt. Null is accepted for the selected
        // and disabled images, but a null normal image makes initWithImages, and so the creation,
        // fail.
        return file.empty() ? nullptr : Sprite::create(file, addExtension);
    };
    return initWithImages(image(normalFile), image(selectedFile), image(disabledFile), std::move(callback));
}

}  // namespace engine
