// The host activity as the game's library sees it: its entry points (natives of the library) and
// the methods the library calls back, which record what they were given.
package com.qltgames.korvath;

import java.util.ArrayList;
import java.util.List;

public class Korvath {
    public static final List<String> calls = new ArrayList<>();
    private static final Korvath activity = new Korvath();

    public static Object getJavaActivity() { return activity; }

    public static void playVideo() { calls.add("playVideo"); }
    public static void sina_weibo() { calls.add("sina_weibo"); }
    public static void tc_weibo() { calls.add("tc_weibo"); }
    public static void ReqWeiXin() { calls.add("ReqWeiXin"); }
    public static void SendWeiboApi_Sina(String text, String picture) { calls.add("SendWeiboApi_Sina " + text + " " + picture); }
    public static void SendGuanZhu() { calls.add("SendGuanZhu"); }
    public static void requestCreateOrder(String item, String gold, String price, String payment, String extra) {
        calls.add("requestCreateOrder " + item + " " + gold + " " + price + " " + payment + " " + extra);
    }
    public static void removeBlackLayout() { calls.add("removeBlackLayout"); }
    public static void shareQQApplication() { calls.add("shareQQApplication"); }
    public static void showCloseDialog() { calls.add("showCloseDialog"); }

    public void sendBuyOrder(String urlParams) { calls.add("sendBuyOrder " + urlParams); }
    public void cacheUrlParams(String params) { calls.add("cacheUrlParams " + params); }
    public void displayWebView(int x, int y, int width, int height, int flag) {
        calls.add("displayWebView " + x + " " + y + " " + width + " " + height + " " + flag);
    }
    public void updateURL(String url) { calls.add("updateURL " + url); }

    public static native void paySuccess(int gold);
    public static native void PayOver();
    public static native void requestSendOrder(String openid, String param);
    public static native void SinaWeiBoShareComplete();
    public static native void TCWeiBoShareComplete();
    public static native void SendSinaWeiboDialog();
    public static native void GuanZhuComplete();
    public static native void receivePageParam(String text);

    // Loads the library and calls every entry point once, as the host would.
    public static void callEveryEntryPoint(String libraryPath) {
        System.load(libraryPath);
        VideoActivity.logoVideoComplete("0123456789abcdef0123456789abcdef0123456Z");
        VideoActivity.payFailed();
        paySuccess(60);
        PayOver();
        requestSendOrder("开放", "p");
        SinaWeiBoShareComplete();
        TCWeiBoShareComplete();
        SendSinaWeiboDialog();
        com.weibo.sdk.android.WeiboDialog.SendWeiboDialog();
        GuanZhuComplete();
        receivePageParam("pageLoaded");
        receivePageParam("addGold=" + "9".repeat(100));
    }
}
