// The native methods of the host activity. All must be called on the one thread that runs the frame loop.

#include "app/ad_network.h"
#include "app/build_settings.h"
#include "app/game_application.h"
#include "app/native_bridge.h"
#include "catalog.h"
#include "hosts/jni/java_host.h"
#include "hosts/stand_in/stand_in_ad_kit.h"

#define PASTE_NOW(prefix, name) prefix##name
#define PASTE(prefix, name) PASTE_NOW(prefix, name)
/// HOST_SYMBOL_PREFIX is the class path as JNI spells it in symbols.
#define NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL PASTE(HOST_SYMBOL_PREFIX, name)

namespace game {
namespace {

struct RunningGame {
    RunningGame(JavaVM& vm, const std::string& assetFolder, const std::string& dataFolder, Size pixels)
        : host(vm), engine({host, assetFolder, dataFolder, pixels, std::random_device{}(), Mixer::open()}) {
        application.launch();
    }

    JavaHost host;
    StandInAdKit adKit{false};
    Director engine;
    GameApplication application{host, adKit, createScene};
};

std::unique_ptr<RunningGame> running;

/// The host's ads may call back before the game has started or after it has stopped.
void ifRunning(auto work) {
    if (running) {
        work();
    }
}

std::string textOf(JNIEnv& env, jstring text) {
    const char* characters = env.GetStringUTFChars(text, nullptr);
    std::string copy{characters};
    env.ReleaseStringUTFChars(text, characters);
    return copy;
}

} // namespace

// The host's own ads, and its sound.

NATIVE(void, bannerAdScaleGet)(JNIEnv*, jclass, jfloat heightInPixels) {
    ifRunning([=] { AdNetwork::bannerAdScaleGet(heightInPixels); });
}

NATIVE(void, bannerAdScaleFaild)(JNIEnv*, jclass) {
    ifRunning(AdNetwork::bannerAdScaleFaild);
}

NATIVE(void, bannerAdNotShow)(JNIEnv*, jclass) {
    ifRunning([] { AdNetwork::getInstance()->showAdMobFullAd(); });
}

NATIVE(jstring, applovinIdSet)(JNIEnv* env, jclass) {
    return env->NewStringUTF(settings::kAppLovinKey);
}

NATIVE(void, rewardAdShowDone)(JNIEnv*, jclass) {
    ifRunning(AdNetwork::rewardAdShowDone);
}

NATIVE(void, rewardAdShowFailed)(JNIEnv*, jclass) {}

NATIVE(void, fulladCloseAnroid)(JNIEnv*, jclass) {
    ifRunning(AdNetwork::FullAdComplateTapCloseBtn);
}

NATIVE(void, soundOn)(JNIEnv*, jclass) {
    ifRunning(NativeBridge::SoundOn);
}

NATIVE(void, soundOff)(JNIEnv*, jclass) {
    ifRunning(NativeBridge::SoundOff);
}

// The frame loop, which the host drives. Points are pixels from the top left of its view.

NATIVE(void, engineStart)(JNIEnv* env, jclass, jstring assetFolder, jstring dataFolder, jint width, jint height) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    running.reset();
    running =
        std::make_unique<RunningGame>(*vm, textOf(*env, assetFolder), textOf(*env, dataFolder), Size{width, height});
}

NATIVE(void, engineStop)(JNIEnv*, jclass) {
    running.reset();
}

NATIVE(void, engineStep)(JNIEnv*, jclass) {
    ifRunning([] { director().step(); });
}

NATIVE(void, engineDraw)(JNIEnv*, jclass) {
    ifRunning([] { director().draw(); });
}

NATIVE(void, engineTouchBegan)(JNIEnv*, jclass, jfloat x, jfloat y) {
    ifRunning([=] { director().input().touchBegan(director().windowToWorld({x, y})); });
}

NATIVE(void, engineTouchMoved)(JNIEnv*, jclass, jfloat x, jfloat y) {
    ifRunning([=] { director().input().touchMoved(director().windowToWorld({x, y})); });
}

NATIVE(void, engineTouchEnded)(JNIEnv*, jclass) {
    ifRunning([] { director().input().touchEnded(); });
}

NATIVE(void, engineBackKey)(JNIEnv*, jclass) {
    ifRunning([] { director().input().backKey(); });
}

NATIVE(void, enginePause)(JNIEnv*, jclass) {
    ifRunning([] { running->application.enterBackground(); });
}

NATIVE(void, engineResume)(JNIEnv*, jclass) {
    ifRunning([] { running->application.enterForeground(); });
}

} // namespace game
