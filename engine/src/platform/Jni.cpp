// The JNI bridge's mode-independent half: lookups, argument checks and the handler registry.
#include "engine/Jni.h"

#include "engine/Log.h"

#include <map>
#include <tuple>

namespace engine::jni {

namespace {

using Key = std::tuple<bool, std::string, std::string, std::string>;

// The default resolver: handlers registered from C++, found by an exact match on all four key
// parts. The static flag is one of them, so a static and an instance method may share class, name
// and signature.
class Registry : public MethodResolver {
public:
    std::optional<MethodInfo::Invoker> find(bool isStatic, const std::string& classPath, const std::string& name,
                                            const std::string& signature) override {
        const auto it = handlers.find(Key{isStatic, classPath, name, signature});
        if (it == handlers.end()) return std::nullopt;
        return MethodInfo::Invoker(it->second);
    }
    std::map<Key, Handler> handlers;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::shared_ptr<MethodResolver>& installedResolver() {
    static std::shared_ptr<MethodResolver> resolver;
    return resolver;
}

MethodResolver& resolver() {
    auto& installed = installedResolver();
    // An installed resolver replaces the registry completely; a method it does not find is not
    // looked up in the registered handlers.
    return installed ? *installed : registry();
}

// Matching is strict, with no conversion: a bool does not pass for an Int. An empty value stands
// for a null Object but is not accepted for a String.
bool matches(JavaType type, const Value& value) {
    switch (type) {
        case JavaType::Boolean: return std::holds_alternative<bool>(value);
        case JavaType::Int: return std::holds_alternative<std::int32_t>(value);
        case JavaType::String: return std::holds_alternative<std::string>(value);
        case JavaType::Object: return std::holds_alternative<Object>(value) || std::holds_alternative<std::monostate>(value);
        case JavaType::Void: return false;
    }
    return false;
}

std::optional<MethodInfo> lookup(bool isStatic, std::string_view classPath, std::string_view name, std::string_view signature) {
    std::string cls(classPath), method(name), sig(signature);
    std::optional<MethodInfo::Invoker> invoker;
    // A malformed signature never reaches the resolver and is reported in the same way as a
    // missing method.
    if (parseSignature(sig)) invoker = resolver().find(isStatic, cls, method, sig);
    if (!invoker) {
        Log::warn("Failed to find method id of %s", method.c_str());
        return std::nullopt;
    }
    return MethodInfo(isStatic, std::move(cls), std::move(method), std::move(sig), std::move(*invoker));
}

// One field type at `pos`, which moves past it.
std::optional<JavaType> parseType(std::string_view signature, std::size_t& pos) {
    if (pos >= signature.size()) return std::nullopt;
    switch (signature[pos]) {
        case 'V': ++pos; return JavaType::Void;
        case 'Z': ++pos; return JavaType::Boolean;
        case 'I': ++pos; return JavaType::Int;
        case 'L': {
            const auto end = signature.find(';', pos);
            // Rejects a class type with no closing ';' and one with an empty name, "L;".
            if (end == std::string_view::npos || end == pos + 1) return std::nullopt;
            // The comparison covers the whole token from 'L' to ';', so only the exact String
            // class becomes String and other classes become Object.
            const bool isString = signature.substr(pos, end + 1 - pos) == "Ljava/lang/String;";
            pos = end + 1;
            return isString ? JavaType::String : JavaType::Object;
        }
        // Other types, such as long 'J', float 'F' and arrays '[', are not supported and make the
        // whole signature invalid.
        default: return std::nullopt;
    }
}

}  // namespace

// Traced for "(ILjava/lang/String;)Z": 'I' moves pos from 1 to 2, the 18-character String type
// moves it to 20, ')' to 21 and 'Z' to 22, the full length. The result is parameters Int and
// String with result Boolean.
std::optional<Signature> parseSignature(std::string_view signature) {
    if (signature.empty() || signature[0] != '(') return std::nullopt;
    Signature out;
    std::size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        const auto type = parseType(signature, pos);
        // Void is valid only as a result, so "(V)V" is refused.
        if (!type || *type == JavaType::Void) return std::nullopt;
        out.parameters.push_back(*type);
    }
    // The text ended before a closing ')'.
    if (pos >= signature.size()) return std::nullopt;
    ++pos;
    const auto result = parseType(signature, pos);
    // Also refuses trailing characters, as in "()VI".
    if (!result || pos != signature.size()) return std::nullopt;
    out.result = *result;
    return out;
}

MethodInfo::MethodInfo(bool isStatic, std::string classPath, std::string name, std::string signature, Invoker invoker)
    : m_static(isStatic), m_classPath(std::move(classPath)), m_name(std::move(name)),
      m_signature(std::move(signature)), m_invoker(std::move(invoker)) {}

Value MethodInfo::call(std::initializer_list<Value> args) const {
    if (!m_static) {
        Log::error("jni: %s is an instance method; call skipped", m_name.c_str());
        return {};
    }
    // A static call has no receiver, so an empty Object is passed. The span only borrows the
    // arguments, which live until the caller's full expression ends.
    return invoke(Object(), std::span<const Value>(args.begin(), args.size()));
}

Value MethodInfo::callOn(const Object& self, std::initializer_list<Value> args) const {
    // An instance method needs a non-null receiver; both failures log an error and return a
    // default Value.
    if (m_static || !self) {
        Log::error("jni: %s needs an object; call skipped", m_name.c_str());
        return {};
    }
    return invoke(self, std::span<const Value>(args.begin(), args.size()));
}

// Checks the number and type of the arguments before the invoker sees them, so a mismatch is
// logged and yields a default Value instead of a call.
Value MethodInfo::invoke(const Object& self, std::span<const Value> args) const {
    const auto signature = parseSignature(m_signature);
    bool ok = signature && signature->parameters.size() == args.size();
    // Testing ok first keeps this loop from reading the parameters of a signature that failed to
    // parse or has another length.
    for (std::size_t i = 0; ok && i < args.size(); ++i) ok = matches(signature->parameters[i], args[i]);
    if (!ok) {
        Log::error("jni: arguments do not match %s%s; call skipped", m_name.c_str(), m_signature.c_str());
        return {};
    }
    return m_invoker(self, args);
}

std::optional<MethodInfo> getStaticMethodInfo(std::string_view classPath, std::string_view name, std::string_view signature) {
    return lookup(true, classPath, name, signature);
}

std::optional<MethodInfo> getMethodInfo(std::string_view classPath, std::string_view name, std::string_view signature) {
    return lookup(false, classPath, name, signature);
}

// Passing null brings the registry back into use.
void setResolver(std::shared_ptr<MethodResolver> resolver) { installedResolver() = std::move(resolver); }

void registerStaticMethod(std::string classPath, std::string name, std::string signature, Handler handler) {
    // Registering the same four parts again replaces the earlier handler.
    registry().handlers[Key{true, std::move(classPath), std::move(name), std::move(signature)}] = std::move(handler);
}

void registerMethod(std::string classPath, std::string name, std::string signature, Handler handler) {
    registry().handlers[Key{false, std::move(classPath), std::move(name), std::move(signature)}] = std::move(handler);
}

// Leaves an installed resolver in place.
void clearRegistry() { registry().handlers.clear(); }

}  // namespace engine::jni
