// A stand-in for the host activity: called from C++ through the engine's JNI bridge, and
// calling back into a native library, as the activity calls the game's entry points.
package korvath.test;

public class BridgeProbe {
    private static int touches;
    private final String name;

    private BridgeProbe(String name) { this.name = name; }

    public static int twice(int value) { return 2 * value; }
    public static String greet(String who) { return "你好, " + who; }
    public static void touch() { touches++; }
    public static int touches() { return touches; }
    public static boolean fail() { throw new IllegalStateException("probe failure"); }
    public static Object getInstance(String name) { return new BridgeProbe(name); }

    public String describe(String prefix, int count, boolean loud) {
        String text = prefix + name + count;
        return loud ? text.toUpperCase() : text;
    }

    public static String viaNative(String libraryPath, String text) {
        System.load(libraryPath);
        return nativeEcho(text) + "!";
    }

    private static native String nativeEcho(String text);
}
