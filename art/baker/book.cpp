/*
 * Gathers the files that the baker can make into one book, each with its source file and a
 * function that returns its bytes. Recipes objects queue their functions in a shared list as they
 * are constructed, and AddAllTo later runs these on a book. The typed functions wrap a maker in
 * its encoder and hand it to Add, so a model, picture or sound is built only when its entry is
 * cooked.
 */
#include "art/baker/book.h"

#include "art/baker/gltf_writer.h"
#include "engine/base/assets.h"

namespace chirpo::art {
namespace {

// A static inside a function exists as soon as it is first asked for, so Recipes objects in other
// sources can register in whatever order they are initialised.
std::vector<std::pair<void (*)(Book&), std::string>>& Chapters() {
    static std::vector<std::pair<void (*)(Book&), std::string>> chapters;
    return chapters;
}

} // namespace

void Book::Add(std::string file, std::function<std::string()> cook) {
    if (std::ranges::count(entries_, file, &Entry::file)) throw std::runtime_error("two recipes make " + file);
    entries_.push_back({std::move(file), source_, std::move(cook)});
}

void Book::AddModel(const std::string& name, std::function<Model()> make) {
    // Looks the picture up while the model cooks, so it may be added after the model. The recipe
    // keeps a pointer to this book, which must therefore outlive it and stay where it is.
    const auto pngOf = [this](const std::string& picture) {
        const auto found = std::ranges::find(entries_, picture + ".png", &Entry::file);
        if (found == entries_.end()) throw std::runtime_error("no recipe makes the picture " + picture);
        return found->cook();
    };
    Add(name + ".glb", [make, pngOf] { return EncodeGlb(make(), pngOf); });
}

void Book::AddModel(const std::string& name, std::function<Model()> make, PhotoDef photo) {
    AddModel(name, make);
    AddPicture(name, [make, photo] { return Photo(make().Posed(), photo); });
}

void Book::AddPicture(const std::string& name, std::function<Picture()> make) {
    Add(name + ".png", [make] { return make().Pixels.EncodePng(); });
}

void Book::AddSound(const std::string& name, std::function<Audio()> make) {
    Add(name + ".wav", [make] { return make().Mastered().EncodeWav(); });
}

void Book::AddMusic(const std::string& name, std::function<Audio()> make) {
    Add(name + ".ogg", [make] { return make().Mastered().EncodeOgg(); });
}

void Book::AddTune(const std::string& name, Tune tune) {
    AddMusic(name, [tune] { return Perform(tune); });
}

void Book::AddCopy(const std::string& file, const std::string& from) {
    Add(file, [from] {
        std::optional<std::string> bytes = ReadFile(from);
        if (!bytes) throw std::runtime_error("cannot read " + from);
        return std::move(*bytes);
    });
}

Recipes::Recipes(void (*add)(Book&), std::source_location where) {
    const std::string_view path = where.file_name();
    // Keeps the part that is relative to the source folder: "/home/art/recipes/food.cpp" becomes
    // "art/recipes/food.cpp". A path without "art/recipes/" makes substr throw.
    Chapters().emplace_back(add, path.substr(path.rfind("art/recipes/")));
}

void Recipes::AddAllTo(Book& book) {
    for (const auto& [add, source] : Chapters()) {
        book.source_ = source;
        add(book);
    }
}

} // namespace chirpo::art
