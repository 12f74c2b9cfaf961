/*
 * Plays effects through a real mixer and reads SDL_mixer's channels to check that ids, volume and
 * pausing reach them.
 */
#include "support/bare_engine.h"

#include <SDL_mixer.h>

namespace game {
namespace {

using Sound = BareEngine;

TEST_F(Sound, ADozenEffectsPlayAtOnceAndAnswerToTheirIdsAndToVolumeAndPause) {
    Audio real{assets(), Mixer::open()};
    std::set<SoundId> ids;
    for (int i = 0; i < 12; ++i) {
        ids.insert(real.loop("drink.mp3"));
    }
    EXPECT_EQ(ids.size(), 12U);
    EXPECT_FALSE(ids.contains(SoundId{}));
    EXPECT_EQ(Mix_Playing(-1), 12);

    real.setEffectsVolume(0.5);
    real.pauseAllEffects();
    // A volume of -1 asks without setting; channel 11 is the twelfth.
    EXPECT_EQ(Mix_Volume(11, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Paused(-1), 12);

    real.stop(*ids.begin());
    real.play("cheer.mp3"); // takes over the channel, but not the id
    real.stop(*ids.begin());
    real.stop(SoundId{});
    real.play("absent.mp3");
    real.resumeAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 12);
    // The stale id must not have begun to fade out the cheer that now holds this channel.
    EXPECT_EQ(Mix_FadingChannel(0), MIX_NO_FADING);
    EXPECT_EQ(real.loopingEffects().size(), 11U);
}

} // namespace
} // namespace game
