/*
 * Talks to the chat bot, first with a small brain written here and then with the one the app
 * ships. The bot holds the settings and categories, while a User holds the facts learned and the
 * latest answers. One User goes through a whole conversation, so the lines of each talk table
 * depend on those before them and cannot be reordered freely.
 */
#include "platform/aiml.h"

#include "platform/files.h"
#include "tests/support/play.h"

#include <filesystem>

namespace chirpo {
namespace {

using Aiml::Dictionary;

// The texts go in unescaped so that an answer can carry tags such as <star/>; a bare ampersand
// would break the XML. With a third argument the category matches only as a reply to that sentence
// of the bot's.
std::string Category(const std::string& pattern, const std::string& answer, const std::string& that = "") {
    return "<category><pattern>" + pattern + "</pattern>" + (that.empty() ? "" : "<that>" + that + "</that>") +
           "<template>" + answer + "</template></category>";
}

std::string Brain(const std::vector<std::string>& categories) {
    std::string text = "<aiml>";
    for (const std::string& category : categories) text += category;
    return text + "</aiml>";
}

struct Shipped {
    // The body runs after all members are built, so the Driver and its pet are in place before the
    // brain files are read. The giraffe is what the bot later says it is.
    Shipped() { Aiml::Build(bot, Aiml::BrainFiles::Read()); }
    Driver app{{.pet = "Giraffe", .wire = [](Node&) {}}};
    Aiml::Bot bot;
    Aiml::User child{"consoleUser"};
};

} // namespace

TEST(Aiml, WildcardsRankAndTemplatesWork) {
    Aiml::Bot bot;
    bot.LoadSettings(Dictionary::GlobalSettings, R"(<root><item name="name" value="Chirpo"/></root>)");
    bot.LoadSettings(Dictionary::Splitters, R"(<root><item value="."/><item value="?"/></root>)");
    // The spaces around the words make the substitution fit whole words only.
    bot.LoadSettings(Dictionary::Substitutions, R"(<root><item name=" what's " value=" what is "/></root>)");
    bot.LoadSettings(Dictionary::PersonSubstitutions, R"(<root><item name=" my " value=" your "/></root>)");
    // An underscore outranks a plain word and a star ranks below both. So "what is the secret now"
    // goes to the underscore pattern, although WHAT IS * fits it too.
    bot.LoadAiml(Brain({
                     Category("*", "anything"),
                     Category("WHAT IS *", "I do not know <star/>"),
                     Category("WHAT IS YOUR NAME", "I am <bot name=\"name\"/>. And yours?"),
                     Category("_ SECRET *", "ask a grown-up"),
                     Category("MY NAME IS *", "<think><set name=\"name\"><formal><star/></formal></set></think>Hi"),
                     Category("WHO AM I", "<condition name=\"name\"><li value=\"*\"><get name=\"name\"/></li>"
                                          "<li>nobody</li></condition>"),
                     Category("*", "<srai>MY NAME IS <star/></srai>", "AND YOURS"),
                     Category("I LIKE * AND *", "<person><star index=\"2\"/></person> and <star/>"),
                     Category("LOOP", "<srai>LOOP</srai>"),
                     Category("RUN", "<system>touch ran</system><javascript>x</javascript>safe"),
                     Category("TWO", "one. two"),
                 }),
                 "test.aiml");
    Aiml::User user("consoleUser");
    // After "And yours?" the bare "sam" matches the category with that sentence as its context. It
    // is passed on as MY NAME IS sam, stored as "Sam" without being spoken, and answered with
    // "Hi". The later "who am i" then finds the name.
    const std::pair<const char*, const char*> talk[] = {
        {"who am i", "nobody"},
        {"What's your name?", "I am Chirpo. And yours?"},
        {"sam", "Hi"},
        {"Who am I", "Sam"},
        {"what is the time", "I do not know the time"},
        {"what is the secret now", "ask a grown-up"},
        {"I like my cat and my dog", "your dog and my cat"},
        {"hello. who am i?", "anything Sam"},
        {"loop", ""},
        {"run", "safe"},
        {"", ""},
    };
    // The category that calls itself ends in an empty answer instead of running on. In the line
    // about the cat and the dog only the second star stands inside <person>, so only its "my"
    // becomes "your".
    for (const auto& [said, answer] : talk) EXPECT_EQ(bot.Chat(said, user), answer) << said;
    // The system tag's command would have left this file in the working folder.
    EXPECT_FALSE(std::filesystem::exists("ran"));
    EXPECT_EQ(bot.Chat("two", user), "one. two");
    // The newest answer is at the front, split into sentences without their stops. This is the
    // form in which a category's context is compared.
    EXPECT_EQ(user.thats.front(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(bot.Size(), 11);
}

TEST(Aiml, ADamagedFileNamesItselfAndFactsComeBackFromTheirText) {
    Aiml::Bot bot;
    try {
        bot.LoadAiml("<aiml><category><pattern>HI</pattern>", "broken.aiml");
        // Reached only if nothing was thrown. It ends the test without throwing, so the handler
        // below does not catch it.
        FAIL();
    } catch (const std::exception& failure) {
        EXPECT_NE(std::string(failure.what()).find("broken.aiml"), std::string::npos);
    }
    Aiml::User user("consoleUser"), later("consoleUser");
    // The ampersand and quotes have to be escaped in the XML and restored on loading.
    user.predicates = {{"name", "Sam & \"Jo\""}, {"colour", "blue"}};
    later.LoadPredicates(user.PredicatesXml());
    EXPECT_EQ(later.predicates, user.predicates);
    EXPECT_THROW(later.LoadPredicates(""), std::exception);
    EXPECT_EQ(later.predicates, user.predicates) << "a failed load keeps what was known";
}

TEST(Aiml, TheShippedBrainIsKindAndSendsDangerToAGrownUp) {
    Shipped brain;
    // A lower bound, so the brain can grow without a change here.
    EXPECT_GE(brain.bot.Size(), 150);
    const std::pair<const char*, const char*> talk[] = {
        {"what is your name", "My name is Chirpo"},
        {"Sam", "Sam"},
        {"what's my name", "Your name is Sam"},
        {"what are you", "giraffe"},
        {"a stranger gave me sweets", "grown-up"},
        {"my friend has a knife", "grown-up"},
        {"what is your address", "private"},
        {"what does a cow say", "moo"},
        {"what is two plus three", "five"},
        {"count to five", "four, five"},
        {"what color is the sky", "blue"},
        {"I am sad", "hug"},
        {"knock knock", "Who is there"},
        {"Boo", "Boo who"},
        {"it is my birthday", "Happy birthday to you, Sam"},
        {"blibble wobble", ""},
    };
    // An answer only has to contain the given part. The empty part of the last entry is found in
    // any text, so there only the first check counts: unknown words still get some answer.
    for (const auto& [said, part] : talk) {
        const std::string answer = brain.bot.Chat(said, brain.child);
        EXPECT_NE(answer, "") << said;
        EXPECT_NE(answer.find(part), std::string::npos) << said << " -> " << answer;
    }
}

} // namespace chirpo
