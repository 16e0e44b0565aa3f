// The logo video's activity: its two entry points into the game's library.
package com.qltgames.korvath;

public class VideoActivity {
    public static native void logoVideoComplete(String deviceId);
    public static native void payFailed();
}
