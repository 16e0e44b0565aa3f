// The main path headless: boot, one logo-video request, the title, registering "tester" with the
// server, the town, back to the title as a returning player, and the town again.
#include "SceneFixture.h"

#include "app/GameSettings.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "net/CMyUtils.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "view/scene/LoginScene.h"
#include "view/scene/PatchScene.h"
#include "view/scene/TownScene.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <string>

namespace {

using scenetest::SceneFixture;

constexpr const char* kDevice = "0123456789abcdef0123456789abcdef01234567";

class MainPathTest : public SceneFixture {
protected:
    MainPathTest() : SceneFixture({1024, 768}, false) {}
    // Boot to the title: the video is asked for once, the host answers with the device id.
    void bootToTitle() {
        launch();
        ASSERT_NE(running<PatchScene>(), nullptr);
        app.advance(0.1);
        EXPECT_EQ(hostCalls["playVideo"], 1);
        app.advance(1);
        EXPECT_EQ(hostCalls["playVideo"], 1) << "the video is asked for once";
        EXPECT_NE(running<PatchScene>(), nullptr) << "only the host's notice leads on";
        Platform::logoVideoComplete(kDevice);
        app.advance(0.55);
        ASSERT_NE(running<LoginScene>(), nullptr);
        EXPECT_EQ(running<LoginScene>()->getTag(), LoginScene::kSceneTag);
    }
    // The title animation and the panel's slide.
    void waitForNameStep() { app.advance(2.9); }
    engine::EditBox* editBox() const {
        return dynamic_cast<engine::EditBox*>(app.findByTagPath(std::to_string(LoginScene::kSceneTag) + "/3"));
    }
    void tapToTown() {
        ASSERT_NE(app.findByTagPath("20/15"), nullptr) << "the tap prompt shows";
        app.tap({512, 560});
        app.advance(0.55);
        ASSERT_NE(running<TownScene>(), nullptr);
    }
};

}  // namespace

TEST_F(MainPathTest, RegistersANewPlayerAndComesBackAsAReturningOne) {
    bootToTitle();
    waitForNameStep();
    engine::EditBox* box = editBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisibleInHierarchy());
    tapOn(box);
    app.typeText("tester");
    EXPECT_EQ(box->getText(), "tester");
    tapOn(app.findByPicture("LoginUI/SureBtn"));

    ASSERT_TRUE(services.http().waitForTransfers(1, std::chrono::seconds(10)));
    const engine::HttpTransfer sent = services.http().transfers().at(0);
    EXPECT_EQ(sent.method, engine::HttpMethod::Post);
    EXPECT_EQ(sent.url, GameSettings::get(Setting::GameServerBaseUrl) + "User/newgame/");
    const std::string token = CMyUtils::md5hashfile(std::string("tester") + kDevice + "android" + MsgReqRes::GetKey());
    EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()),
              std::string("nickname=tester&mac=") + kDevice + "&os=android&token=" + token);
    EXPECT_EQ(box->getText(), "") << "emptied when the request left";

    ASSERT_TRUE(services.respond(200, R"({"status":1,"info":{"uid":1001,"gold":20}})"));
    ConfigData* profile = ConfigData::GetInstance();
    EXPECT_EQ(profile->getUID(), 1001u);
    EXPECT_EQ(profile->GetName(), "tester");
    EXPECT_EQ(profile->getGold(), 20u);
    EXPECT_FALSE(profile->GetIsNewPlayer());
    EXPECT_EQ(editBox(), nullptr);
    // The saved file holds what the reply set.
    profile->setUID(0);
    profile->SetNickName("other");
    profile->InitConfig();
    EXPECT_EQ(profile->getUID(), 1001u);
    EXPECT_EQ(profile->GetName(), "tester");
    EXPECT_FALSE(profile->GetIsNewPlayer());

    app.advance(0.35);
    tapToTown();
    EXPECT_EQ(MsgReqRes::GetInstance()->gameInfoReportCount(), 1);

    tapOn(app.findByPicture("warselect/backTownBtn"));
    app.advance(0.55);
    ASSERT_NE(running<LoginScene>(), nullptr);
    waitForNameStep();
    EXPECT_EQ(editBox(), nullptr) << "a returning player gets no nickname panel";
    EXPECT_EQ(running<LoginScene>()->currentPanel(), nullptr);
    bool plate = false;
    for (const auto& child : running<LoginScene>()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) plate = plate || label->getString() == "tester";
    }
    EXPECT_TRUE(plate) << "the name plate shows the saved nickname";
    tapToTown();
    EXPECT_EQ(MsgReqRes::GetInstance()->gameInfoReportCount(), 2);
}

TEST_F(MainPathTest, ANameWithFormCharactersIsEncodedInTheBodyAndTypedInTheToken) {
    bootToTitle();
    waitForNameStep();
    tapOn(editBox());
    app.typeText("a&b=c");
    tapOn(app.findByPicture("LoginUI/SureBtn"));
    ASSERT_TRUE(services.http().waitForTransfers(1, std::chrono::seconds(10)));
    const engine::HttpTransfer sent = services.http().transfers().at(0);
    const std::string token = CMyUtils::md5hashfile(std::string("a&b=c") + kDevice + "android" + MsgReqRes::GetKey());
    EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()),
              std::string("nickname=a%26b%3Dc&mac=") + kDevice + "&os=android&token=" + token);
}

TEST_F(MainPathTest, ARefusalKeepsThePanelAndItsOkBringsAnEmptyEditBox) {
    struct Case {
        const char* reply;
        const char* shown;
    };
    bootToTitle();
    waitForNameStep();
    std::size_t answered = 0;
    for (const Case& c : {Case{R"({"status":0,"info":"昵称已存在"})", "昵称已存在"},
                          Case{R"({"status":0,"info":""})", "注册失败，请稍后再试"}}) {
        SCOPED_TRACE(c.reply);
        KRMessageBox::clearShown();
        ASSERT_NE(editBox(), nullptr);
        tapOn(editBox());
        app.typeText("tester");
        tapOn(app.findByPicture("LoginUI/SureBtn"));
        ASSERT_TRUE(services.respond(200, c.reply));
        ++answered;
        ASSERT_EQ(KRMessageBox::shown().size(), 1u);
        EXPECT_EQ(KRMessageBox::shown()[0].kind, MSG_TYPE_LOGIN_TIP);
        EXPECT_EQ(KRMessageBox::shown()[0].text, c.shown);
        EXPECT_EQ(editBox(), nullptr) << "the edit box goes while the box shows";
        EXPECT_TRUE(ConfigData::GetInstance()->GetIsNewPlayer());
        ASSERT_NE(KRMessageBox::getInstance(), nullptr);
        tapOn(KRMessageBox::getInstance()->getMenu()->getChildren().front().get());
        ASSERT_NE(editBox(), nullptr);
        EXPECT_EQ(editBox()->getText(), "");
        EXPECT_TRUE(editBox()->isVisibleInHierarchy());
    }
    EXPECT_EQ(services.http().transfers().size(), answered);
}
