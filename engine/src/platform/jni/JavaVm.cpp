// JavaVm: the JNI resolver (class and method ids, argument and result conversion) and the
// per-thread env.
#include "engine/jni/JavaVm.h"

#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <atomic>
#include <vector>

namespace engine::jni {

namespace {

// Atomic because getEnv reads it from whichever thread calls.
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread that getEnv attached, when the thread ends.
struct AttachedThread {
    // Stays false on threads that the VM already knew, such as Java's own, so those are not
    // detached from here.
    bool attached = false;
    ~AttachedThread() {
        if (JavaVM* vm = g_vm.load(); attached && vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// A global reference shared by every copy, released with the last one.
std::shared_ptr<void> globalReference(JNIEnv* env, jobject local) {
    if (!local) return nullptr;
    jobject global = env->NewGlobalRef(local);
    return std::shared_ptr<void>(global, [](void* ref) {
        // A JNIEnv is valid only on its own thread, so the deleter asks for the env of whichever
        // thread drops the last copy instead of keeping the one that made the reference.
        if (JNIEnv* current = getEnv()) current->DeleteGlobalRef(static_cast<jobject>(ref));
    });
}

// Returns whether an exception was pending. It has to be cleared before other JNI work, as few JNI
// functions may be called while one is pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

// Looks a method up once and packs the outcome into an invoker, so later calls go straight to call
// without another search by name.
class JavaVmResolver : public MethodResolver {
public:
    std::optional<MethodInfo::Invoker> find(bool isStatic, const std::string& classPath, const std::string& name,
                                            const std::string& signature) override {
        JNIEnv* env = getEnv();
        const auto parsed = parseSignature(signature);
        if (!env || !parsed) return std::nullopt;
        // On a thread attached from native code, FindClass searches with the system class loader,
        // so an application's own classes may not be found there.
        jclass cls = env->FindClass(classPath.c_str());
        if (!cls) {
            clearException(env);
            return std::nullopt;
        }
        jmethodID method = isStatic ? env->GetStaticMethodID(cls, name.c_str(), signature.c_str())
                                    : env->GetMethodID(cls, name.c_str(), signature.c_str());
        // A method id is valid only while its class stays loaded. The global reference held by the
        // invoker ensures that, and also lets the class be used from other threads.
        std::shared_ptr<void> classRef = globalReference(env, cls);
        env->DeleteLocalRef(cls);
        if (!method) {
            clearException(env);
            return std::nullopt;
        }
        // Everything is captured by value and call is static, so the invoker depends neither on
        // this resolver nor on the arguments of find.
        return [classRef, method, isStatic, name, signature = *parsed](const Object& self, std::span<const Value> args) {
            return call(static_cast<jclass>(classRef.get()), method, isStatic, name, signature, self, args);
        };
    }

private:
    // Each argument is stored by the type it has in Value, not checked against the signature. The
    // caller must pass matching types in number and order, because JNI reads the union as the
    // signature says.
    static Value call(jclass cls, jmethodID method, bool isStatic, const std::string& name, const Signature& signature,
                      const Object& self, std::span<const Value> args) {
        JNIEnv* env = getEnv();
        if (!env) return {};
        std::vector<jvalue> values(args.size());
        // Holds only the strings created below. Objects passed in belong to the caller and must
        // not be released here.
        std::vector<jobject> locals;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (const auto* b = std::get_if<bool>(&args[i])) {
                values[i].z = *b ? JNI_TRUE : JNI_FALSE;
            } else if (const auto* n = std::get_if<std::int32_t>(&args[i])) {
                values[i].i = *n;
            } else if (const auto* s = std::get_if<std::string>(&args[i])) {
                values[i].l = newJavaString(env, *s);
                locals.push_back(values[i].l);
            } else if (const auto* o = std::get_if<Object>(&args[i])) {
                values[i].l = static_cast<jobject>(o->get());
            } else {
                // An argument of any remaining kind is passed as a Java null.
                values[i].l = nullptr;
            }
        }
        const jvalue* argv = values.data();
        const auto target = static_cast<jobject>(self.get());
        Value result;
        // JNI has a separate call function for each result type. A void call leaves result as an
        // empty Value.
        switch (signature.result) {
            case JavaType::Void:
                isStatic ? env->CallStaticVoidMethodA(cls, method, argv) : env->CallVoidMethodA(target, method, argv);
                break;
            case JavaType::Boolean:
                result = (isStatic ? env->CallStaticBooleanMethodA(cls, method, argv)
                                   : env->CallBooleanMethodA(target, method, argv)) == JNI_TRUE;
                break;
            case JavaType::Int:
                result = static_cast<std::int32_t>(isStatic ? env->CallStaticIntMethodA(cls, method, argv)
                                                            : env->CallIntMethodA(target, method, argv));
                break;
            case JavaType::String:
            case JavaType::Object: {
                jobject object = isStatic ? env->CallStaticObjectMethodA(cls, method, argv)
                                          : env->CallObjectMethodA(target, method, argv);
                if (signature.result == JavaType::String) {
                    result = toStdString(env, static_cast<jstring>(object));
                } else {
                    result = Object(globalReference(env, object));
                }
                // The result has been copied or given a global reference by now. Local references
                // would otherwise pile up on a native thread that does not return to Java.
                if (object) env->DeleteLocalRef(object);
                break;
            }
        }
        // What a call returns after throwing has no meaning, so it is replaced: an int method that
        // throws yields an empty Value, not 0.
        if (clearException(env)) {
            Log::error("jni: %s threw an exception", name.c_str());
            result = Value();
        }
        for (jobject local : locals) env->DeleteLocalRef(local);
        return result;
    }
};

}  // namespace

// The VM is stored before the resolver is installed, because the resolver needs getEnv to find it.
// Passing null removes both.
void setJavaVM(JavaVM* vm) {
    g_vm = vm;
    setResolver(vm ? std::make_shared<JavaVmResolver>() : nullptr);
}

JavaVM* getJavaVM() { return g_vm.load(); }

// Gives the env of the calling thread, attaching it on first use. Null means no VM is set or the
// VM refused, and callers must check for it.
JNIEnv* getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) {
        Log::error("jni: GetEnv failed (%d)", static_cast<int>(state));
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        Log::error("jni: cannot attach this thread to the Java VM");
        return nullptr;
    }
    // Set only after a successful attach. Touching the thread-local object here also makes its
    // destructor run when this thread ends.
    t_attached.attached = true;
    return static_cast<JNIEnv*>(env);
}

// Goes through UTF-16 because JNI's own UTF functions use a modified UTF-8, which writes
// characters beyond U+FFFF as two surrogates. The length counts UTF-16 units, so such a character
// counts as 2.
std::string toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf8::fromUtf16(units);
}

// Returns a local reference that the caller has to release, as call does through its locals list.
jstring newJavaString(JNIEnv* env, std::string_view text) {
    if (!env) return nullptr;
    const std::u16string units = utf8::toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace engine::jni
