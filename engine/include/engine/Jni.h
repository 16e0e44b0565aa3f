// The bridge to the host activity's Java methods, found by class path, name and signature.
// With a JavaVM (handed over by the load hook, see engine/jni/JavaVm.h) calls go through real JNI; without
// one they resolve in a registry of C++ handlers that the desktop host and the tests fill.
// A lookup that finds nothing logs "Failed to find method id of <name>" and the call is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::jni {

// A Java object as C++ holds it: a global reference under a JavaVM (released with the last copy),
// or whatever a registry handler chose to hand out.
class Object {
public:
    Object() = default;
    explicit Object(std::shared_ptr<void> handle) : m_handle(std::move(handle)) {}
    void* get() const { return m_handle.get(); }
    explicit operator bool() const { return m_handle != nullptr; }
    friend bool operator==(const Object& a, const Object& b) { return a.m_handle == b.m_handle; }

private:
    std::shared_ptr<void> m_handle;
};

// What crosses the bridge. Signatures may use Z (bool), I (int32_t), Ljava/lang/String;
// (std::string, UTF-8), any other L...; (Object), and V for no result (std::monostate).
using Value = std::variant<std::monostate, bool, std::int32_t, std::string, Object>;

// A method that was found. Arguments are checked against the signature: a mismatch is logged and
// the call skipped (the result is then the empty Value).
class MethodInfo {
public:
    using Invoker = std::function<Value(const Object& self, std::span<const Value> args)>;

    MethodInfo(bool isStatic, std::string classPath, std::string name, std::string signature, Invoker invoker);

    const std::string& classPath() const { return m_classPath; }
    const std::string& name() const { return m_name; }
    const std::string& signature() const { return m_signature; }
    bool isStatic() const { return m_static; }

    // For static methods.
    Value call(std::initializer_list<Value> args = {}) const;
    // For instance methods; a null object skips the call.
    Value callOn(const Object& self, std::initializer_list<Value> args = {}) const;

private:
    Value invoke(const Object& self, std::span<const Value> args) const;

    bool m_static;
    std::string m_classPath, m_name, m_signature;
    Invoker m_invoker;
};

std::optional<MethodInfo> getStaticMethodInfo(std::string_view classPath, std::string_view name, std::string_view signature);
std::optional<MethodInfo> getMethodInfo(std::string_view classPath, std::string_view name, std::string_view signature);

// --- Resolution -------------------------------------------------------------------------------

// Finds the code behind (class path, name, signature); nullopt when there is none.
class MethodResolver {
public:
    virtual ~MethodResolver() = default;
    virtual std::optional<MethodInfo::Invoker> find(bool isStatic, const std::string& classPath,
                                                    const std::string& name, const std::string& signature) = 0;
};

// Installed by setJavaVM; null goes back to the registry.
void setResolver(std::shared_ptr<MethodResolver> resolver);

// --- The registry (used without a JavaVM) -----------------------------------------------------

// Static handlers get an empty self.
using Handler = std::function<Value(const Object& self, std::span<const Value> args)>;
// Replaces any handler under the same key.
void registerStaticMethod(std::string classPath, std::string name, std::string signature, Handler handler);
void registerMethod(std::string classPath, std::string name, std::string signature, Handler handler);
void clearRegistry();

// --- Signatures --------------------------------------------------------------------------------

// One type of a signature, as the bridge understands it.
enum class JavaType { Void, Boolean, Int, String, Object };
struct Signature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;
};
// nullopt for malformed signatures and types the bridge does not carry (long, float, arrays...).
std::optional<Signature> parseSignature(std::string_view signature);

}  // namespace engine::jni
