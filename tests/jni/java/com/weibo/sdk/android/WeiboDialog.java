// The microblog kit's dialog: one entry point into the game's library and one method it calls.
package com.weibo.sdk.android;

public class WeiboDialog {
    public static native void SendWeiboDialog();
    public static void SendWeiboApi_TC(String text, String picture) {
        com.qltgames.korvath.Korvath.calls.add("SendWeiboApi_TC " + text + " " + picture);
    }
}
