/*
 * Makes the panel by handing its one picture to the sprite base.
 */
#include "view/scene/MyDialog.h"

MyDialog* MyDialog::create(const std::string& picture) { return engine::createAutoreleased<MyDialog>(picture); }

bool MyDialog::init(const std::string& picture) { return initWithFile(picture, true); }
