// Shows one message-box kind on the desktop host, for screenshots: msgbox_shot --kind N followed
// by the host's own options (--screenshot, --frames, --resources, ...). The store holds one gold
// pack priced 30 yuan, so the payment choice of kinds 3 and 6 offers both methods.
#include "DesktopHost.h"
#include "HostOptions.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "model/GameModel.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// Indexed directly by kind, so slot 0 only keeps kinds 1 to 6 aligned with their texts; main lets
// no other index through.
const char* const kTexts[] = {
    "",
    "服务器还没有响应,请连接网络并稍后再试",
    "不能含有特殊符号或者敏感词汇等非法字符,请重新输入",
    "您现在差100银元才可进行升级,需要消费￥30来购买300金条,并兑换所需银元!",
    "是否花费100金条开启第三个技能槽？",
    "你的银元不够，你是否同意花费10金条来兑换5000银元！",
    "购买300金条，支付30元",  // one line: the payment caption sits below it
};

// Set by main before the host runs and read at launch, since the host's init callback carries only
// a width and height.
int g_kind = 1;

class MessageBoxShowApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->getOpenGLView().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
        auto* store = new engine::Array();
        auto* pack = new ExchangeVO();
        pack->setType(EXCHANGE_GOLD_FOR_MONEY);
        // 300 for 30 matches the amounts quoted in the texts of kinds 3 and 6.
        pack->setNumLeft(300);
        pack->setNumRight(30);
        store->add(pack);
        pack->release();
        GameModel::GetInstance()->setExchangeList(store);
        ConfigData::GetInstance()->setCurIndex(0);

        engine::Scene* scene = engine::Scene::create();
        // MessageBoxScreenshotTest compares the area around the box with this exact colour, within
        // 2 per channel, so change both together.
        scene->addChild(engine::LayerColor::create({30, 60, 40, 255}));
        director->runWithScene(scene);
        KRMessageBox::showMsgBox(g_kind, kTexts[g_kind], "shot");
        // A box that failed to open makes the launch report failure.
        return KRMessageBox::isOpen();
    }
};

// The first call builds the app and runs it; a later call finds the static app still alive and
// only reloads the textures, leaving the scene and box as they were.
bool rendererInit(int width, int height) {
    static std::unique_ptr<MessageBoxShowApp> app;
    if (app) {
        engine::TextureCache::getInstance().reloadAllTextures();
        return true;
    }
    engine::Director::getInstance()->getOpenGLView().setFrameSize(float(width), float(height));
    app = std::make_unique<MessageBoxShowApp>();
    return app->run();
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The size test comes first so that neither argument is read when absent.
    if (arguments.size() < 2 || arguments[0] != "--kind" || std::stoi(arguments[1]) < 1 || std::stoi(arguments[1]) > 6) {
        std::fputs("usage: msgbox_shot --kind 1-6 [desktop host options]\n", stderr);
        return 2;
    }
    g_kind = std::stoi(arguments[1]);
    // Skips the two arguments used here: "--kind 3 --frames 20" hands on "--frames 20".
    auto options = desktop::HostOptions::parse({arguments.begin() + 2, arguments.end()});
    if (!options) return 2;
    desktop::DesktopHost host(*options, rendererInit);
    return host.run();
}
