#pragma once

#include "art/baker/model.h"
#include "art/baker/picture.h"
#include "art/baker/sculpt.h"
#include "art/baker/tune.h"

#include <source_location>

namespace chirpo::art {

/// Every recipe, by the name that the app loads it with. A recipe runs on any thread and only when its file, or an art
/// file that this includes, has changed.
class Book {
public:
    struct Entry {
        /// Under the assets folder, with its extension.
        std::string file;
        /// The source file that added it.
        std::string source;
        std::function<std::string()> cook;
    };

    void AddModel(const std::string& name, std::function<Model()> make);
    /// Also makes a picture of it, under the same name.
    void AddModel(const std::string& name, std::function<Model()> make, PhotoDef photo);
    /// A picture that a model's finish names must be added in that model's file, or in one that it includes.
    void AddPicture(const std::string& name, std::function<Picture()> make);
    void AddSound(const std::string& name, std::function<Audio()> make);
    /// For long sounds: compressed, and decoded by the app in the background.
    void AddMusic(const std::string& name, std::function<Audio()> make);
    void AddTune(const std::string& name, Tune tune);
    void AddCopy(const std::string& file, const std::string& from);

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    friend class Recipes;

    void Add(std::string file, std::function<std::string()> cook);

    std::vector<Entry> entries_;
    std::string source_;
};

/// Each recipe file ends with one:
///
///     const Recipes kFruit([](Book& book) { book.AddModel("food/apple", Apple); });
class Recipes {
public:
    explicit Recipes(void (*add)(Book&), std::source_location where = std::source_location::current());

    static void AddAllTo(Book& book);
};

} // namespace chirpo::art
