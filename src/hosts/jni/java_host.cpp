/*
 * Passes the game's requests to static Java methods. Each makes a temporary StaticCall that finds
 * the method, calls it and cleans up when the statement ends; logging alone stays on the native
 * side.
 */
#include "hosts/jni/java_host.h"

#include "app/build_settings.h"
#include "engine/text.h"

namespace game {
namespace {

/// One call of a static method of the host. Its local references and any exception go with it.
class StaticCall {
public:
    StaticCall(JavaVM& vm, const char* name, const char* signature) {
        // GetEnv attaches nothing, so the calling thread must already be attached to the VM.
        vm.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
        // Room for the class and two strings, the most that a call below creates.
        env_->PushLocalFrame(4);
        class_ = env_->FindClass(settings::AppActivityPath1);
        method_ = class_ ? env_->GetStaticMethodID(class_, name, signature) : nullptr;
        // A failed lookup leaves an exception pending, which must go before most other JNI calls.
        env_->ExceptionClear();
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall() {
        env_->ExceptionClear();
        env_->PopLocalFrame(nullptr);
    }

    // The variadic call checks no types, so the arguments must match the signature given to the
    // constructor: "(I)V" needs exactly one int.
    void withArguments(auto... arguments) const {
        if (method_) {
            env_->CallStaticVoidMethod(class_, method_, toJava(arguments)...);
        }
    }

    bool answersTrue() const {
        // A method that threw has no usable result, so it counts as false, as a missing one does.
        return method_ && env_->CallStaticBooleanMethod(class_, method_) == JNI_TRUE && !env_->ExceptionCheck();
    }

private:
    static jint toJava(int number) { return number; }
    jstring toJava(std::string_view text) const { return env_->NewStringUTF(std::string{text}.c_str()); }

    JNIEnv* env_ = nullptr;
    jclass class_;
    jmethodID method_;
};

} // namespace

bool JavaHost::NetworkisConnected() {
    return StaticCall{vm_, "NetworkisConnected", "()Z"}.answersTrue();
}

void JavaHost::QuitGame(int code) {
    StaticCall{vm_, "QuitGame", "(I)V"}.withArguments(code);
}

void JavaHost::ShareGameLink(std::string_view address) {
    StaticCall{vm_, "ShareGameLink", "(Ljava/lang/String;)V"}.withArguments(address);
}

void JavaHost::openUrl(std::string_view url) {
    StaticCall{vm_, "engineOpenUrl", "(Ljava/lang/String;)V"}.withArguments(url);
}

void JavaHost::showMessageBox(std::string_view message, std::string_view title) {
    StaticCall{vm_, "engineMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"}.withArguments(message, title);
}

void JavaHost::log(std::string_view line) {
    engine::warn(line);
}

} // namespace game
