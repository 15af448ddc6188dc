#pragma once
// Text files kept in memory for the life of the process; the track editor hands its level data
// to the level loaders through them.
#include <map>
#include <string>
#include <string_view>

class QLFile {
public:
    static void WriteAllText(std::string_view path, std::string_view contents);
    // Throws std::out_of_range naming the path when nothing was written there.
    static std::string ReadAllText(std::string_view path);
    static bool Exists(std::string_view path);

private:
    static std::map<std::string, std::string, std::less<>>& Files();
};
