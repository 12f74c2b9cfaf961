/*
 * Runs the bake tool as a separate process on small SVG sheets in a scratch folder, then checks
 * its messages, its exit code and the PNG files it leaves. One test follows a set of sheets
 * through edits and a removal; the other feeds it one faulty sheet after another.
 */
#include "engine/files.h"
#include "engine/image.h"
#include "support/command.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

class Baker : public testing::Test {
protected:
    // The assertion returns only from this helper, and needs it to return void.
    void writeSheet(const char* name, const std::string& body) {
        ASSERT_TRUE(
            replaceFile(folder_ / "art" / name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>"));
    }

    Outcome bake() {
        return runCommand("'" BUILD_DIR "/brindlewick_bake' " + folder_.path().string() + " " +
                          (folder_ / "out").string());
    }

    Image baked(const char* name) { return Image::decodePng(readFile(folder_ / "out" / name).value()).value(); }

    ScratchFolder folder_;
    // The box gives the centre, with y counted upwards from the bottom of a sheet 768 high, then
    // the size. Here the centre is (5, 768 - 763 = 5) in SVG terms, which is the circle's own.
    const std::string dot_ = R"(<circle id="dot.png" data-box="5 763 10 10" cx="5" cy="5" r="4"/>)";
};

TEST_F(Baker, DrawsEachPictureAloneInItsBoxAndRedoesOnlyWhatChanged) {
    writeSheet("dot.svg", dot_);
    writeSheet("parts/ink.svg", "<style>.variant { display: none } .ink { fill: red }</style>");
    // The lid's box covers x 100 to 120 and y 0 to 20, and the moved rectangle fills just its
    // upper half. The large rectangle lies under the box but must not show in the picture, and the
    // hidden variant must be drawn all the same.
    writeSheet("room.svg", R"(<xi:include href="parts/ink.svg"/><rect width="999" height="999"/>
        <g data-box="110 758 20 20" transform="translate(100) " class="variant"><rect id="lid.png" class="ink" width="20" height="10"/></g>)");
    EXPECT_THAT(bake().output, HasSubstr("baked 2 of 2"));
    EXPECT_EQ(baked("lid.png").size(), Size(20, 20));
    EXPECT_EQ(baked("lid.png").at(0, 0), (Color{255, 0, 0}));
    EXPECT_EQ(baked("lid.png").at(0, 10).a, 0);
    EXPECT_THAT(bake().output, HasSubstr("baked 0 of 2"));

    // Only the room includes this part, so its picture alone is redone and the dot is kept.
    writeSheet("parts/ink.svg", "<style>.ink { fill: blue }</style>");
    EXPECT_THAT(bake().output, HasSubstr("baked 1 of 2"));
    EXPECT_EQ(baked("lid.png").at(0, 0), (Color{0, 0, 255}));

    // The next bake must also delete pictures whose sheet has gone.
    std::filesystem::remove(folder_ / "art/dot.svg");
    bake();
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out/dot.png"));
}

TEST_F(Baker, FailsWithTheFileAndTheName) {
    writeSheet("good.svg", dot_);
    // The good sheet stays in place throughout, which is why a lone second dot already clashes. In
    // the overrun case the box is centred on the origin and reaches 5 to the left, while the
    // circle reaches 9, hence 4 too far.
    for (const auto& [body, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"<g>", "line 1"},
             {dot_, "dot.png is already defined"},
             {dot_ + dot_, "dot.png is defined twice"},
             {R"(<use href="#nowhere"/>)", "#nowhere"},
             {R"(<circle id="a.png" r="4"/>)", "a.png needs a data-box"},
             {R"(<circle id="a.png" data-box="0 768 10 10" r="9"/>)", "a.png: runs over its box by 4 left"},
             {R"(<circle id="a.png" data-box="500 0 10 10" r="4"/>)", "a.png: draws nothing"}}) {
        // Each body overwrites the last, so the tool meets one faulty sheet at a time.
        writeSheet("wrong.svg", body);
        const Outcome outcome = bake();
        EXPECT_EQ(outcome.exitCode, 1) << body;
        EXPECT_THAT(outcome.output, AllOf(HasSubstr("wrong.svg"), HasSubstr(complaint)));
    }
}

} // namespace
} // namespace game
