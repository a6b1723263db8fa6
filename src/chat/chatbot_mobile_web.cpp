/*
 * Builds a rule-based chatbot from settings and category texts, passes questions to it and keeps
 * one user's predicates in Prefs between runs. The window object owns the bot: InitBot reads the
 * files into members, hands them to a new ChatbotMobileWeb and restores the saved predicates last.
 * Questions then go through SendQuestionToRobot to the bot with that one user, and OnDisable
 * writes the predicates back.
 */
#include "chat/chatbot_mobile_web.h"

#include "engine/base/log.h"
#include "platform/prefs.h"

namespace chirpo {

void ChatbotMobileWeb::LoadSettings(const std::string& GlobalSettings, const std::string& GenderSubstitutions,
                                    const std::string& Person2Substitutions, const std::string& PersonSubstitutions,
                                    const std::string& Substitutions, const std::string& DefaultPredicates,
                                    const std::string& Splitters) {
    Aiml::LoadSettingsFiles(bot, {GlobalSettings, GenderSubstitutions, Person2Substitutions, PersonSubstitutions,
                                  Substitutions, DefaultPredicates, Splitters});
}

void ChatbotMobileWeb::loadAIMLFromXML(const std::vector<std::string>& aiml,
                                       const std::vector<std::string>& aimlFileName) {
    bot.isAcceptingUserInput = false;
    // Texts and names pair by index; a text beyond the end of the names is loaded with an empty
    // name.
    for (size_t i = 0; i < aiml.size(); ++i) bot.LoadAiml(aiml[i], i < aimlFileName.size() ? aimlFileName[i] : "");
    bot.isAcceptingUserInput = true;
}

std::string ChatbotMobileWeb::getOutput(const std::string& input) { return bot.Chat(input, myUser); }

void ChatbotMobileWeb::SaveBrain() {
    if (!built_) return;
    Prefs::SetString(keyUserSettings, myUser.PredicatesXml());
    Log::Info("Brain saved");
}

void ChatbotMobileWeb::LoadBrain() {
    try {
        myUser.LoadPredicates(Prefs::GetString(keyUserSettings));
        Log::Info("Brain loaded");
    } catch (const std::exception& failure) {
        Log::Info("Brain not loaded: {}", failure.what());
    }
    // Reached after a caught failure too, so SaveBrain writes from here on either way.
    built_ = true;
}

void ChatWindowExampleMobileWeb::OnCreate() { Self().MakePersistent(); }

void ChatWindowExampleMobileWeb::LoadFilesFromConfigFolder() {
    files_ = Aiml::BrainFiles::Read();
    // The position in the list decides each text's role, so its order must match these indices.
    // With fewer than seven entries at() throws, and InitBot ends before LoadBrain can enable
    // saving.
    GlobalSettings = files_.settings.at(0);
    GenderSubstitutions = files_.settings.at(1);
    Person2Substitutions = files_.settings.at(2);
    PersonSubstitutions = files_.settings.at(3);
    Substitutions = files_.settings.at(4);
    DefaultPredicates = files_.settings.at(5);
    Splitters = files_.settings.at(6);
}

void ChatWindowExampleMobileWeb::TextAssetToXmlDocumentAIMLFiles() {
    aimlFiles = files_.categories;
    for (size_t i = 0; i < files_.categories.size(); ++i) {
        aimlXmlDocumentListFileName.push_back(files_.names[i]);
        aimlXmlDocumentList.push_back(files_.categories[i]);
    }
}

void ChatWindowExampleMobileWeb::InitBot() {
    bot = std::make_unique<ChatbotMobileWeb>();
    LoadFilesFromConfigFolder();
    bot->LoadSettings(GlobalSettings, GenderSubstitutions, Person2Substitutions, PersonSubstitutions, Substitutions,
                      DefaultPredicates, Splitters);
    TextAssetToXmlDocumentAIMLFiles();
    bot->loadAIMLFromXML(aimlXmlDocumentList, aimlXmlDocumentListFileName);
    bot->LoadBrain();
}

// Gives an empty answer until InitBot has created the bot.
std::string ChatWindowExampleMobileWeb::SendQuestionToRobot(const std::string& question) {
    return bot ? bot->getOutput(question) : "";
}

void ChatWindowExampleMobileWeb::OnDisable() {
    if (bot) bot->SaveBrain();
}

} // namespace chirpo
