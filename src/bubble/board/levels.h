#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The bubble shooter's level files: the header "leveldatashoot"N (shots, game type, target, moving-cluster kind) and
/// the board "leveldata"N (one line a row, one token a cell), their reader, and the validator that the build holds
/// every shipped level to.
namespace chirpo::BubbleShooter {

/// A line reader over one string. Line feed, carriage return and the two together each end a line.
class FastStringReader {
public:
    /// Throws std::invalid_argument naming "s" for a null string.
    explicit FastStringReader(const char* s);
    explicit FastStringReader(std::string s) : source_(std::move(s)), sourceLength_(int(source_.size())) {}

    void Close() { Dispose(true); }
    void Dispose(bool) {
        source_.clear();
        closed_ = true;
    }
    /// The next character, or -1 at the end.
    int Peek() const;
    int Read();
    /// Copies at most `count` characters into `buffer` at `index`; returns how many.
    int Read(char* buffer, int bufferLength, int index, int count);
    std::string ReadToEnd();
    /// Null (false) once the end is reached.
    bool ReadLine(std::string& line);

private:
    void ThrowIfClosed() const;

    std::string source_;
    int nextChar_ = 0;
    int sourceLength_ = 0;
    bool closed_ = false;
};

/// A level line cut into tokens: trimmed, runs of spaces made one, split at spaces. Tabs are not separators.
std::vector<std::string> TokensOf(std::string_view line);

/// An error in a level file, naming the file and line.
struct LevelFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One board: [rows, cols] tokens, every cell first "-".
struct LevelData {
    int rows = 0, cols = 0;
    std::vector<std::string> cells;

    LevelData(int rowCount, int colCount)
        : rows(rowCount), cols(colCount), cells(size_t(rowCount) * size_t(colCount), "-") {}
    const std::string& data(int row, int col) const { return cells[size_t(row) * size_t(cols) + size_t(col)]; }
    std::string& data(int row, int col) { return cells[size_t(row) * size_t(cols) + size_t(col)]; }
};

/// The level loader, made on first use and kept for the app's life. It holds the last level loaded.
class Levels {
public:
    static Levels& Instance();

    /// Reads the header and then the board of level `number` from the app's data. A missing file is skipped (see
    /// `LoadShootBull`); a malformed one throws LevelFileError.
    void LoadLevelData(int number);
    /// Parses a header into the shared state; sets `G::rows` to 11 for game types 4 and 7, else 250.
    static void LoadShootBull(std::string_view text, std::string_view name = "header");
    /// Parses a board of `G::rows` x `G::cols` and appends it; sets `G::rowsInData`.
    void LoadLevel(std::string_view text, std::string_view name = "board");

    /// Entry `number`, or null past the end.
    const LevelData* GetLevel(int number) const;
    int Count() const { return int(levels.size()); }
    /// Token 1 of the header's second line; 0 without that file.
    static int loadLevelTarget(int number);
    /// Every line of "LevelType"; empty without it.
    static std::vector<std::string> getLevelTypeList();

    static std::string HeaderName(int number) { return "data/bubble/leveldatashoot" + std::to_string(number) + ".txt"; }
    static std::string BoardName(int number) { return "data/bubble/leveldata" + std::to_string(number) + ".txt"; }

    std::string data;
    int current = 0;
    std::vector<LevelData> levels;
};

/// What a header says, without touching the shared state.
struct LevelHeader {
    int shots = 0, gameType = 1, target = 1, addType = 0;
};
LevelHeader ParseHeader(std::string_view text, std::string_view name);

/// The rules a level must keep to be playable: each message names the file, line and what is wrong; none when sound.
std::vector<std::string> ValidateLevel(int number, std::string_view header, std::string_view board);

} // namespace chirpo::BubbleShooter
