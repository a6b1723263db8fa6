#pragma once

#include "core/util/singleton.h"
#include "platform/aiml.h"

#include <memory>

namespace chirpo {

/// One rule-based bot with one user, whose learned facts (the child's name and the like) are kept in the saved game
/// under "Brain-Graphmaster". Main thread.
class ChatbotMobileWeb {
public:
    static constexpr const char* UserId = "consoleUser";

    Aiml::Bot bot;
    Aiml::User myUser{UserId};
    std::string keyUserSettings = "Brain-Graphmaster";

    void LoadSettings(const std::string& GlobalSettings, const std::string& GenderSubstitutions,
                      const std::string& Person2Substitutions, const std::string& PersonSubstitutions,
                      const std::string& Substitutions, const std::string& DefaultPredicates,
                      const std::string& Splitters);
    void loadAIMLFromXML(const std::vector<std::string>& aiml, const std::vector<std::string>& aimlFileName);
    std::string getOutput(const std::string& input);
    /// Only once the brain has been built and its facts loaded, so that a failed start never overwrites them.
    void SaveBrain();
    /// Damaged or missing facts leave the defaults, with a log line.
    void LoadBrain();

    bool IsBuilt() const { return built_; }

private:
    bool built_ = false;
};

/// The persistent owner of the chatbot: loads its settings and category files from data/chatbot and builds the bot.
///
///     ChatWindowExampleMobileWeb::Instance()->InitBot();
///     ChatWindowExampleMobileWeb::Instance()->SendQuestionToRobot("what is your name");
///
/// It saves the bot's learned facts when it is disabled, also at quit. A damaged brain file fails the build with its
/// name, and the facts saved before stay as they were.
class ChatWindowExampleMobileWeb : public Singleton<ChatWindowExampleMobileWeb> {
public:
    static constexpr const char* kName = "ChatWindowExampleMobileWeb";

    std::vector<std::string> aimlFiles;
    std::vector<std::string> aimlXmlDocumentListFileName;
    /// The category files' texts, each parsed when the bot loads it.
    std::vector<std::string> aimlXmlDocumentList;
    std::string GlobalSettings, GenderSubstitutions, Person2Substitutions, PersonSubstitutions, Substitutions,
        DefaultPredicates, Splitters;
    std::unique_ptr<ChatbotMobileWeb> bot;

    void InitBot();
    std::string SendQuestionToRobot(const std::string& question);
    void LoadFilesFromConfigFolder();
    void TextAssetToXmlDocumentAIMLFiles();

private:
    void OnCreate() override;
    void OnStart() override { InitBot(); }
    void OnDisable() override;

    Aiml::BrainFiles files_;
};

} // namespace chirpo
