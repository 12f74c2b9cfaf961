#pragma once

#include "app/host_activity.h"
#include "engine/platform.h"

#include <jni.h>

namespace game {

/// The Java host activity, reached through its static methods. Each is looked up at every call; one that is missing,
/// or that throws, counts as skipped and leaves no exception pending.
class JavaHost final : public HostActivity, public engine::Platform {
public:
    explicit JavaHost(JavaVM& vm) : vm_(vm) {}

    bool NetworkisConnected() override;
    void QuitGame(int code) override;
    void ShareGameLink(std::string_view address) override;

    void openUrl(std::string_view url) override;
    void showMessageBox(std::string_view message, std::string_view title) override;
    void log(std::string_view line) override;

private:
    JavaVM& vm_;
};

} // namespace game
