/*
 * Feeds the engine pictures, particle files, sounds and fonts that are missing, cut short or full
 * of nonsense, and checks that the unusable ones show or play nothing and that the trouble is
 * reported once on stderr. The helpers at the top build the bad bytes, the fixture writes them to
 * a scratch folder and counts the lines naming the file, and each test takes a table of cases
 * through the same steps. Every table starts with an intact file, so a check that passes merely
 * because nothing works at all fails there.
 */
#include "engine/files.h"
#include "support/bare_engine.h"

#include <zlib.h>

namespace game {
namespace {

/// One way a file can be damaged. A case without contents is a missing file.
struct Damage {
    // Becomes the file's name, and two of the tests also choose what to expect by it, so renaming
    // a case can change its outcome.
    const char* name;
    // An empty string still writes a file, of zero bytes; only nullopt leaves the file out.
    std::optional<std::string> contents;
    bool usable = false; ///< what is left of it still plays or shows
};

// A file that cannot be read makes value() throw, so the test fails rather than going on with
// empty bytes.
std::string bakedFile(std::string_view name) {
    return readFile(BUILD_DIR "/assets/" + std::string{name}).value();
}

std::string halfOf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

// The seed is fixed, so every run sees the same bytes, and a shorter result is the beginning of a
// longer one.
std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    std::minstd_rand random{7};
    std::ranges::generate(bytes, [&random] { return static_cast<char>(random()); });
    return bytes;
}

// PNG stores its numbers with the highest byte first, whatever the machine's own order. The shift
// binds tighter than the mask, so 64 gives the bytes 00 00 00 40.
std::string bigEndian(std::uint32_t value) {
    std::string bytes;
    for (const unsigned shift : {24U, 16U, 8U, 0U}) {
        bytes += static_cast<char>(value >> shift & 0xFFU);
    }
    return bytes;
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. An empty chunk such as IEND therefore has length 0 and a checksum of its four letters.
std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string body = std::string{type} + std::string{data};
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(static_cast<std::uint32_t>(checksum));
}

/// A PNG whose every checksum is right, whatever size it claims and whatever its pixels hold.
std::string pngClaiming(std::uint32_t width, std::uint32_t height, std::string_view pixels) {
    // The length is given because the literal holds zero bytes, at the first of which a plain
    // conversion from a C string would stop.
    const std::string rgba8{"\x08\x06\0\0\0", 5};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + rgba8) +
           pngChunk("IDAT", pixels) + pngChunk("IEND", "");
}

// compressBound gives the room needed at worst; compress then sets size to what it really wrote,
// and the rest is cut off.
std::string deflated(std::string_view bytes) {
    std::string out(compressBound(bytes.size()), '\0');
    uLongf size = out.size();
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return out.substr(0, size);
}

class DamagedFiles : public BareEngine {
protected:
    /// Where the case's file lies; absolute, so that the assets take it as it stands.
    std::string place(const Damage& damage, std::string_view extension) {
        // A missing case still gets its path back, but nothing is written there. Names differ
        // within a table, so no case meets a file, or a remembered failure, of another.
        const auto file = scratch_ / (std::string{damage.name} + std::string{extension});
        if (damage.contents) {
            EXPECT_TRUE(replaceFile(file, *damage.contents));
        }
        return file;
    }

    /// The lines written to stderr that name the file.
    static long warningsAbout(const std::string& file, const std::function<void()>& work) {
        // Only what work itself writes is captured, so anything to be counted must happen inside
        // it. A line naming the file twice counts once, and lines about other files are ignored.
        testing::internal::CaptureStderr();
        work();
        std::istringstream lines{testing::internal::GetCapturedStderr()};
        long count = 0;
        for (std::string line; std::getline(lines, line);) {
            count += line.find(file) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Relies on a black background: any pixel with some red, green or blue counts, and alpha is
    // ignored. The channels add up as int, so 255 + 255 + 255 does not wrap.
    static long paintedPixels() {
        director().draw();
        const Image frame = Renderer::read({director().windowPixels()});
        return std::ranges::count_if(frame.pixels, [](Color pixel) { return pixel.r + pixel.g + pixel.b != 0; });
    }

    ScratchFolder scratch_;
};

TEST_F(DamagedFiles, APictureShowsAsNothingAndIsReportedOnce) {
    const std::string valid = Image{4, 4, kWhite}.encodePng();
    std::string flipped = valid;
    flipped[flipped.size() / 2] ^= 0x55;
    // As long as a single row of 64 RGBA pixels with its leading filter byte: 1 + 4 * 64 = 257
    // bytes, where 64 rows would need 16448.
    const std::string oneRow = deflated(std::string(1 + 4 * 64, '\x7f'));
    const std::vector<Damage> cases{
        {"whole", valid, true},
        {"missing", std::nullopt},
        {"empty", ""},
        {"truncated", halfOf(valid)},
        {"garbage", garbage(600)},
        {"signature alone", valid.substr(0, 8)},
        {"flipped byte", flipped},
        {"nonsense pixels", pngClaiming(64, 64, "these are no deflated pixels")},
        {"too few pixels", pngClaiming(64, 64, oneRow)},
        {"no size", pngClaiming(0, 0, oneRow)},
        {"absurd size", pngClaiming(100'000, 100'000, oneRow)},
        {"largest size", pngClaiming(8192, 8192, oneRow)},
    };
    // Whatever keeps its header keeps its place and its hit area.
    const std::set<std::string_view> sized{"whole",           "truncated",      "flipped byte",
                                           "nonsense pixels", "too few pixels", "largest size"};
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        const std::string file = place(damage, ".png");
        EXPECT_EQ(warningsAbout(file,
                                [&] {
                                    // The second visit asks for the file again after the textures
                                    // were forgotten, yet one report is expected for both, so the
                                    // failure has to be remembered apart from the textures.
                                    for (int visit = 0; visit < 2; ++visit) {
                                        Sprite* sprite = scene().addSprite(file, {100, 100});
                                        EXPECT_EQ(sprite->box().empty(), !sized.contains(damage.name));
                                        // Makes the 4 by 4 picture 80 units wide, so that it
                                        // surely covers some pixels.
                                        sprite->setScale(20);
                                        EXPECT_EQ(paintedPixels() > 0, damage.usable);
                                        sprite->removeFromParent();
                                        engine_.step();
                                        assets().forgetTextures();
                                    }
                                }),
                  damage.usable ? 0 : 1);
        EXPECT_EQ(assets().missed().contains(file), !damage.usable);
    }
    const std::string vast = scratch_ / "vast.png";
    ASSERT_TRUE(replaceFile(vast, valid));
    // The cast comes before the shift because 1 << 36 does not fit an int. Although the file
    // begins with a valid picture, it is expected to be refused for its size.
    std::filesystem::resize_file(vast, std::uintmax_t{1} << 36); // a picture followed by 64 GiB of nothing
    EXPECT_EQ(warningsAbout(vast, [&] { EXPECT_TRUE(scene().addSprite(vast, {})->box().empty()); }), 1);
}

std::string plist(std::string_view keys) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + std::string{keys} +
           "</dict></plist>";
}

TEST_F(DamagedFiles, AParticleFileShowsNoParticlesAndWildValuesStayWithinReason) {
    const std::string picture = "<key>textureFileName</key><string>Particle_Bubble.png</string>";
    const std::string count = "<key>maxParticles</key><integer>40</integer>";
    const std::string life = "<key>particleLifespan</key><real>3</real>";
    const std::string size = "<key>startParticleSize</key><real>30</real>";
    const std::string valid = plist(picture + count + life + size);
    // Adds odd keys to an otherwise valid file, so that only they can spoil it.
    const auto with = [&](const std::string& odd) { return plist(odd + picture + count + life + size); };
    const std::vector<Damage> cases{
        {"whole", valid, true},
        {"missing", std::nullopt},
        {"empty", ""},
        {"truncated", halfOf(valid)},
        {"garbage", garbage(600)},
        {"no keys", plist("")},
        {"no picture", plist(count + life + size)},
        {"no count", plist(picture + life + size)},
        {"no lifespan", plist(picture + count + size)},
        {"count in words", plist(picture + life + size + "<key>maxParticles</key><string>many</string>")},
        {"count as a list", plist(picture + life + size + "<key>maxParticles</key><array/>")},
        {"negative count", plist(picture + life + size + "<key>maxParticles</key><integer>-40</integer>")},
        {"count not a number", plist(picture + life + size + "<key>maxParticles</key><real>nan</real>")},
        {"negative lifespan", plist(picture + count + size + "<key>particleLifespan</key><real>-3</real>")},
        {"endless lifespan", plist(picture + count + size + "<key>particleLifespan</key><real>inf</real>")},
        {"huge count", plist(picture + life + size + "<key>maxParticles</key><real>1e300</real>"), true},
        {"picture missing", plist("<key>textureFileName</key><string>absent.png</string>" + count + life + size)},
        {"picture damaged", plist("<key>textureFileName</key><string>cheer.mp3</string>" + count + life + size)},
        {"speed not a number", with("<key>speed</key><real>nan</real><key>speedVariance</key><real>-inf</real>"), true},
        {"no columns", with("<key>textureColumns</key><integer>0</integer>"), true},
        {"countless columns", with("<key>textureColumns</key><real>1e30</real>"), true},
        {"wild sizes",
         with("<key>finishParticleSize</key><real>1e30</real><key>startParticleSizeVariance</key><real>1e9</real>"),
         true},
        {"wild motion",
         with("<key>drag</key><real>-1e9</real><key>rotatePerSecond</key><real>1e300</real><key>duration</key>"
              "<real>1e-300</real>"),
         true},
        {"wild colour", with("<key>startColorRed</key><real>-7</real><key>finishColorAlpha</key><real>1e9</real>"),
         true},
        {"wild fades", with("<key>fadeInTime</key><real>-1e9</real><key>fadeOutTime</key><real>nan</real>"), true},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        const std::string file = place(damage, ".plist");
        ParticleSystem* particles = nullptr;
        // The second that passes is captured too, so a warning given while the particles run is
        // counted. It is shorter than their lifespan of 3, so they are still there to be drawn
        // afterwards.
        const long warnings = warningsAbout(file, [&] {
            particles = scene().addParticles(file, {512, 384});
            pass(1);
        });
        // Cases whose name starts with "picture" show nothing, but the plist itself is sound, so
        // no line may name it. "no picture" does not start so and expects its one report.
        EXPECT_EQ(warnings, damage.usable || std::string_view{damage.name}.starts_with("picture") ? 0 : 1);
        // This bound is what holds a count of 1e300 within reason.
        EXPECT_LE(particles->particleCount(), 2000U);
        EXPECT_EQ(paintedPixels() > 0, damage.usable);
        particles->removeFromParent();
        engine_.step();
    }
}

TEST_F(DamagedFiles, ASoundIsSilentAndIsReportedOnce) {
    const std::string valid = bakedFile("cheer.mp3");
    // The length of 44 keeps the zero bytes inside the header. Its size fields claim nearly 4 GiB,
    // while only 200 bytes follow.
    const std::string riff{"RIFF\xf0\xff\xff\xffWAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0"
                           "data\xf0\xff\xff\xff",
                           44};
    const std::vector<Damage> cases{
        {"whole", valid, true},
        {"missing", std::nullopt},
        {"empty", ""},
        {"truncated", halfOf(valid), true},
        {"garbage", garbage(6000)},
        {"tag and garbage", "ID3\x04" + std::string(6, '\0') + garbage(6000)},
        {"frame headers alone", std::string(6000, '\xff')},
        {"wave of absurd length", riff + garbage(200), true}, // plays the little there is
    };
    // One player serves all the cases, so a loop left running by one would upset the count of
    // looping effects in the next.
    Audio real{assets(), Mixer::open()};
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        const std::string file = place(damage, ".mp3");
        EXPECT_EQ(warningsAbout(file,
                                [&] {
                                    real.play(file);
                                    const SoundId looped = real.loop(file);
                                    EXPECT_EQ(real.loopingEffects().size(), damage.usable ? 1U : 0U);
                                    // Also called when the loop could not start, so stop has to
                                    // accept whatever loop returned then.
                                    real.stop(looped);
                                    real.play(file);
                                }),
                  damage.usable ? 0 : 1);
        // Outside the capture, so what it writes is not counted. For a usable file the check below
        // passes whatever music is set.
        real.playMusic(file);
        EXPECT_TRUE(damage.usable || real.music() != file);
    }
    const std::string vast = scratch_ / "vast.mp3";
    ASSERT_TRUE(replaceFile(vast, valid));
    std::filesystem::resize_file(vast, std::uintmax_t{1} << 36); // a sound followed by 64 GiB of nothing
    // An effect and music are asked for from the same file, and the two together may give only one
    // report.
    EXPECT_EQ(warningsAbout(vast,
                            [&] {
                                real.play(vast);
                                real.playMusic(vast);
                            }),
              1);
}

TEST_F(DamagedFiles, AFontWritesNothingAndIsReportedOnce) {
    const std::string valid = bakedFile("vtks noise.ttf");
    const std::vector<Damage> cases{
        {"whole", valid, true},     {"missing", std::nullopt},    {"empty", ""},
        {"garbage", garbage(6000)}, {"truncated", halfOf(valid)}, {"header alone", valid.substr(0, 300)},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        const std::string file = place(damage, ".ttf");
        EXPECT_EQ(warningsAbout(file,
                                [&] {
                                    // The text is set twice, so the font is needed again after it
                                    // has failed, still with one report.
                                    Label* label = scene().add<Label>("James", file, 80);
                                    label->setPosition({300, 300});
                                    label->setText("Emma");
                                    EXPECT_EQ(paintedPixels() > 0, damage.usable);
                                    label->removeFromParent();
                                    engine_.step();
                                }),
                  damage.usable ? 0 : 1);
    }
}

} // namespace
} // namespace game
