// chirpo-language-model SOURCE DICTIONARY FOLDER: writes FOLDER/pet.lm, the recogniser's language model of what a
// child says to the pet, and FOLDER/pet.txt, the sentences that it was made from; and FOLDER/table.lm with
// FOLDER/table.txt, the model of the phrases that a table matches what the device recogniser hears against: the voice
// commands and the spoken dialogue's answers.
//
// The sentences are data/hearing/*.txt, the dialogue's answers, the chatbot's patterns, the voice commands and the
// suggested questions. A pattern's wildcard splits it: the words before it do not end a sentence, and the words after
// it do not start one. A sentence with a word that the recogniser's dictionary lacks is left out, since the recogniser
// could never hear it. The model is a trigram model with absolute discounting, interpolated with the lower orders, in
// the ARPA text form.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kStart = "<s>";
constexpr const char* kEnd = "</s>";

using Gram = std::vector<std::string>;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Lower-case words of letters and apostrophes; empty when the text holds a digit, which the recogniser hears as a
/// word that the text does not spell.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) return {};
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

class Model {
public:
    explicit Model(std::set<std::string> dictionary) : dictionary_(std::move(dictionary)) {}

    /// A sentence, or a piece of one that does not start or end it.
    void Add(const std::string& text, bool starts = true, bool ends = true) {
        const std::vector<std::string> words = Words(text);
        if (words.empty()) return;
        for (const std::string& word : words)
            if (!dictionary_.contains(word)) {
                ++unknown_;
                return;
            }
        Gram tokens;
        if (starts) tokens.push_back(kStart);
        tokens.insert(tokens.end(), words.begin(), words.end());
        if (ends) tokens.push_back(kEnd);
        if (!sentences_.insert(tokens).second) return;
        for (size_t n = 1; n <= 3; ++n)
            for (size_t i = 0; i + n <= tokens.size(); ++i) {
                const Gram gram(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                tokens.begin() + static_cast<std::ptrdiff_t>(i + n));
                if (gram == Gram{kStart}) continue;
                ++counts_[n - 1][gram];
            }
    }

    int Unknown() const { return unknown_; }

    std::string Sentences() const {
        std::string text;
        for (const Gram& sentence : sentences_) {
            std::string line;
            for (const std::string& word : sentence)
                if (word != kStart && word != kEnd) line += (line.empty() ? "" : " ") + word;
            text += line + "\n";
        }
        return text;
    }

    std::string Arpa() {
        Estimate();
        std::ostringstream out;
        out << "\\data\\\n";
        for (size_t n = 0; n < 3; ++n) out << "ngram " << n + 1 << "=" << probability_[n].size() << "\n";
        for (size_t n = 0; n < 3; ++n) {
            out << "\n\\" << n + 1 << "-grams:\n";
            for (const auto& [gram, p] : probability_[n]) {
                char line[64];
                std::snprintf(line, sizeof line, "%.4f", p <= 0 ? -99.0 : std::log10(p));
                out << line;
                for (const std::string& word : gram) out << " " << word;
                if (n < 2) {
                    const auto weight = backoff_.find(gram);
                    std::snprintf(line, sizeof line, " %.4f",
                                  weight == backoff_.end() ? 0.0 : std::log10(weight->second));
                    out << line;
                }
                out << "\n";
            }
        }
        out << "\n\\end\\\n";
        return out.str();
    }

private:
    /// The discount of an order, from how many n-grams were seen once and twice.
    double Discount(size_t order) const {
        int once = 0, twice = 0;
        for (const auto& [gram, count] : counts_[order]) once += count == 1, twice += count == 2;
        const double d = once + 2 * twice > 0 ? static_cast<double>(once) / (once + 2 * twice) : 0.5;
        return std::clamp(d, 0.1, 0.9);
    }

    /// The probability of the gram's last word after the rest, at its own order or below.
    double Probability(const Gram& gram) const {
        const size_t n = gram.size() - 1;
        if (const auto seen = probability_[n].find(gram); seen != probability_[n].end()) return seen->second;
        const Gram history(gram.begin(), gram.end() - 1), shorter(gram.begin() + 1, gram.end());
        const auto weight = backoff_.find(history);
        return (weight == backoff_.end() ? 1.0 : weight->second) * Probability(shorter);
    }

    void Estimate() {
        double total = 0;
        for (const auto& [gram, count] : counts_[0]) total += count;
        for (const auto& [gram, count] : counts_[0]) probability_[0][gram] = count / total;
        probability_[0][{kStart}] = 0;
        for (size_t n = 1; n < 3; ++n) {
            const double d = Discount(n);
            std::map<Gram, std::pair<double, int>> histories; // count, followers
            for (const auto& [gram, count] : counts_[n]) {
                auto& [seen, followers] = histories[Gram(gram.begin(), gram.end() - 1)];
                seen += count;
                ++followers;
            }
            for (const auto& [history, tally] : histories) backoff_[history] = d * tally.second / tally.first;
            for (const auto& [gram, count] : counts_[n]) {
                const Gram history(gram.begin(), gram.end() - 1), shorter(gram.begin() + 1, gram.end());
                probability_[n][gram] =
                    (count - d) / histories[history].first + backoff_[history] * Probability(shorter);
            }
        }
    }

    std::set<std::string> dictionary_;
    std::set<Gram> sentences_;
    std::map<Gram, int> counts_[3];
    std::map<Gram, double> probability_[3];
    std::map<Gram, double> backoff_;
    int unknown_ = 0;
};

std::set<std::string> Dictionary(const fs::path& path) {
    std::set<std::string> words;
    std::istringstream in(Read(path));
    for (std::string line; std::getline(in, line);) {
        const std::string word = line.substr(0, line.find_first_of(" \t("));
        if (!word.empty()) words.insert(word);
    }
    return words;
}

void AddPatterns(Model& model, const std::string& aiml) {
    static const std::regex pattern("<pattern>(.*?)</pattern>"), tag("<[^>]*>");
    for (std::sregex_iterator at(aiml.begin(), aiml.end(), pattern), end; at != end; ++at) {
        const std::string text = std::regex_replace((*at)[1].str(), tag, " * ");
        // Each stretch between wildcards is a piece of a sentence.
        std::vector<std::string> pieces{""};
        for (const char c : text) {
            if (c == '*' || c == '_' || c == '^' || c == '#') pieces.emplace_back();
            else pieces.back() += c;
        }
        for (size_t i = 0; i < pieces.size(); ++i) model.Add(pieces[i], i == 0, i + 1 == pieces.size());
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: chirpo-language-model SOURCE DICTIONARY FOLDER");
        const fs::path source = argv[1], folder = argv[3];
        const std::set<std::string> dictionary = Dictionary(argv[2]);
        Model model(dictionary), table(dictionary);

        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(source / "data/hearing")) files.push_back(file.path());
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            std::istringstream in(Read(file));
            for (std::string line; std::getline(in, line);)
                if (!line.starts_with('#')) model.Add(line);
        }
        // The spoken dialogue's answers: its lines that begin with "- ".
        std::istringstream dialogue(Read(source / "data/english/dialogue.txt"));
        for (std::string line; std::getline(dialogue, line);)
            if (line.starts_with("- ")) {
                model.Add(line.substr(2));
                table.Add(line.substr(2));
            }
        const nlohmann::json commands = nlohmann::json::parse(Read(source / "data/chat/commands.json"));
        for (const auto& command : commands.at("commands")) {
            model.Add(command.at("say").get<std::string>());
            table.Add(command.at("say").get<std::string>());
        }
        const nlohmann::json prompts = nlohmann::json::parse(Read(source / "data/localisation/prompts.json"));
        for (const auto& [term, texts] : prompts.items())
            if (term.starts_with("Question") && texts.contains("English"))
                model.Add(texts.at("English").get<std::string>());
        files.clear();
        for (const auto& file : fs::directory_iterator(source / "data/chatbot/aiml")) files.push_back(file.path());
        std::ranges::sort(files);
        for (const fs::path& file : files) AddPatterns(model, Read(file));

        fs::create_directories(folder);
        for (const auto& [name, text] :
             {std::pair{"pet.lm", model.Arpa()}, std::pair{"pet.txt", model.Sentences()},
              std::pair{"table.lm", table.Arpa()}, std::pair{"table.txt", table.Sentences()}}) {
            const fs::path draft = folder / (std::string(name) + ".draft");
            std::ofstream(draft, std::ios::binary) << text;
            fs::rename(draft, folder / name);
        }
        if (model.Unknown() + table.Unknown() > 0)
            std::cout << model.Unknown() + table.Unknown()
                      << " sentences have words that the recogniser does not know, and were left out\n";
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << "chirpo-language-model: " << fault.what() << "\n";
        return 1;
    }
}
