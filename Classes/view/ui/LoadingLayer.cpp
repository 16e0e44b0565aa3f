#include "view/ui/LoadingLayer.h"

#include "net/JLoader.h"

void LoadingLayer::startLoadFile(const std::string& url, const std::string& notification) {
    JLoader::GetInstance()->load(url, notification, this);
}
