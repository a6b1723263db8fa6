/*
 * Runs the tests with a listener that turns every logged error still untaken at a test's end into
 * a failure. ExpectLoggedError takes the errors first, so the listener no longer finds them. The
 * remaining functions are steps by touch that build on one another, up to the whole way into an
 * English lesson.
 */
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "tests/support/play.h"
#include "tools/driver/targets.h"

namespace chirpo {
namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "unexpected error: " << error;
    }
};

} // namespace

void ExpectLoggedError(const std::string& text) {
    // This takes all errors at once, so each of them has to hold the text: an unrelated one fails
    // here.
    const std::vector<std::string> errors = Log::TakeErrors();
    EXPECT_FALSE(errors.empty()) << "no error was logged about: " << text;
    for (const std::string& error : errors)
        EXPECT_NE(error.find(text), std::string::npos) << "unexpected error: " << error;
}

std::string TestNameOf(std::string scene) {
    std::ranges::replace_if(
        scene, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return scene;
}

void TapWhenReachable(Driver& app, const std::string& target, float seconds) {
    app.UntilReachable(target, seconds);
    app.Tap(target);
}

void GoFromYard(Driver& app, const std::string& trip) {
    app.UntilReachable("ShowPlaces", 5);
    // A trip button that can be reached already is tapped directly, without opening the map.
    if (!IsReachable(trip)) TapWhenReachable(app, "ShowPlaces");
    TapWhenReachable(app, trip);
}

void GoToEnglishLesson(Driver& app, const std::string& lessonButton, const std::string& lesson) {
    TapWhenReachable(app, "Ages/3");
    app.Wait(1);
    app.Tap("StartGame");
    app.UntilScene("GameScene", 8);
    GoFromYard(app, "StudyEnglish");
    app.UntilScene("EnglishStudyMain", 3);
    TapWhenReachable(app, lessonButton);
    app.UntilScene(lesson, 3);
}

} // namespace chirpo

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership of the pointer and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new chirpo::FailOnLoggedErrors);
    const int status = RUN_ALL_TESTS();
    chirpo::Display::Close();
    return status;
}
