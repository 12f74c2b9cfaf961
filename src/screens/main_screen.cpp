/*
 * Lays out the title and the buttons at scale zero and lets staggered swells bring them up, which
 * timers then repeat. A touch goes to the quit popup while that is open, otherwise to the privacy
 * sign and then to the list of buttons, each of which carries its own action. Waits run on the
 * background sprite serve as a lock against repeated taps and the back key.
 */
#include "screens/main_screen.h"

#include "app/build_settings.h"
#include "app/native_bridge.h"
#include "screens/sound_button.h"

namespace game {
namespace {

constexpr std::array<Vec2, 3> kEyes{{{97, 600}, {222, 621}, {360, 613}}};

// The anchor is the point a piece grows from: the first two swell out of a bottom corner, the
// others out of their centre.
struct TitlePiece {
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
};

/// The pencils, the sun, the cloud, the name in five pieces, and the ribbon.
constexpr std::array<TitlePiece, 9> kTitle{{
    {{529, 555}, {1, 0}},
    {{707, 530}, {0, 0}},
    {{633, 476}},
    {{634, 478}},
    {{625, 450}},
    {{634, 587}},
    {{641, 643}},
    {{627, 556}},
    {{780, 470}},
}};

// Only the pointer is captured, so the text must live as long as the returned function.
std::function<void()> opening(const char* page) {
    return [page] { director().platform().openUrl(page); };
}

/// One swell in a ripple that runs along a row.
Action swellInTurn(std::size_t turn, Seconds gap, Seconds rise) {
    return sequence(wait(static_cast<double>(turn) * gap), swell(rise, 0.2));
}

} // namespace

MainScreen::MainScreen() {
    assets().forgetTextures();
    state.IsComeFromMainScreen = true;

    background_ = addSprite("MS_BG.png", kCentre);
    addParticles("BGParticle.plist", kCentre);
    for (int i = 1; const Vec2 eyes : kEyes) {
        eyelids_.push_back(addSprite(numbered("MS_EB_%d.png", i++), eyes, {.visible = false}));
    }
    addTitle();
    addButtons();
    privacy_ = addSprite("Privacy_Policy.png", withInsets({927, 732}, 2.5));

    scheduleOnce("blink", 1, [this] { RandomEB(); });
    schedule("buttons", 7, [this] { ButtonEffect(); });
    schedule("title", 10, [this] { TitleEffect(); });
    scheduleOnce("music", 1, LoadBgMusic);
}

void MainScreen::addTitle() {
    for (int i = 1; const TitlePiece& piece : kTitle) {
        Sprite* sprite =
            addSprite(numbered("MS_Title_%d.png", i++), piece.position, {.anchor = piece.anchor, .scale = 0});
        // The list's size before the push is this piece's turn: the first starts at once, the
        // ninth after 0.8 seconds.
        sprite->run(swellInTurn(title_.size(), 0.1, 0.7));
        title_.push_back(sprite);
    }
}

void MainScreen::addButtons() {
    addButton("MS_PlayBtn.png", {623, 323}, [] { goTo(Screen::CharacterSelection); });
    // The action reads sound_ when pressed, by which time this assignment has been made.
    sound_ = addButton(soundButtonPicture(), {530, 212}, [this] { switchMusic(sound_); });
    addButton("MS_Rate.png", {620, 212}, opening(settings::kStorePage));
    addButton("MS_Share.png", {715, 212}, [] { NativeBridge::getInstance()->openShareGameLink(settings::kStorePage); });
    Sprite* more = addButton("mainscreen_moreapp.png", withInsets({68, 135}, -1), opening(settings::kDeveloperPage));
    more->addSprite("Hs_moreimg1.png", more->middle(), {.z = -1})->run(forever(animate("Hs_moreimg%d.png", 1, 7, 1.2)));
    run(after(2, [this] { ButtonEffect(); }));
}

Sprite* MainScreen::addButton(const char* picture, Vec2 position, std::function<void()> act) {
    buttons_.push_back({addSprite(picture, position, {.scale = 0}), std::move(act)});
    return buttons_.back().sprite;
}

void MainScreen::RandomEB() {
    // The wait before the next pick runs on the chosen lids themselves, so a single chain of
    // blinks goes on, one about every 2.2 seconds.
    Sprite* lids = eyelids_.at(randomInt(1, kEyes.size()) - 1);
    lids->run(sequence(appear(), wait(0.2), vanish(), after(2, [this] { RandomEB(); })));
}

void MainScreen::ButtonEffect() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].sprite->run(swellInTurn(i, 0.1, 0.4));
    }
}

void MainScreen::TitleEffect() {
    for (std::size_t i = 0; i < title_.size(); ++i) {
        title_[i]->run(swellInTurn(i, 0.05, 0.6));
    }
}

void MainScreen::LoadBgMusic() {
    // The exchange returns the old flag and sets it, so a later visit does not restart the music.
    // Despite the name, true means it has been started.
    if (!std::exchange(state.isFirstTime, true)) {
        audio().playMusic("music_background.mp3");
        audio().setMusicVolume(state.BG_Music_Vol);
    }
}

void MainScreen::onTouchesBegan(const Touch& touch) {
    if (quitPopupIsOpen()) {
        if (quitPopup_->press(touch.world)) {
            background_->run(wait(0.8));
        }
    } else if (privacy_->holds(touch.point) && !background_->busy()) {
        audio().play("common put.mp3");
        background_->run(wait(0.5));
        privacy_->run(sequence(squash(-0.1), call(opening(settings::kPrivacyPage))));
    } else {
        for (const Button& button : buttons_) {
            if (button.sprite->holds(touch.point)) {
                audio().play("common put.mp3");
                button.act();
            }
        }
    }
}

void MainScreen::onKeyReleased() {
    if (!background_->busy() && !quitPopupIsOpen()) {
        QuitPoupCreate();
    }
}

void MainScreen::QuitPoupCreate() {
    // A popup answered with no has shrunk its board and dropped its dimmer, but it is still a
    // child of this screen until it is taken off here.
    if (quitPopup_) {
        quitPopup_->removeFromParent();
    }
    quitPopup_ = add<QuitPopup>();
    quitPopup_->setZ(5);
}

} // namespace game
