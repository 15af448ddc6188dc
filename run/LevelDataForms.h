#pragma once
// The value forms of the level files, read from their text: numbers with '.', whole numbers,
// truth values, vectors "x,y,z" and enumeration names. Each throws LevelDataError saying what the
// text is not; Key() adds the document, the record and the key.
#include "engine/math/Math.h"
#include "run/QLTileLoader.h"

#include <cstdint>
#include <exception>
#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class LevelDataForms {
public:
    // Where in the level data a value is read.
    struct Where {
        std::string_view document;
        std::string record;
    };

    static float Number(std::string_view text);
    static int32_t WholeNumber(std::string_view text);
    // "True" or "False" in any letter case.
    static bool StrictTruth(std::string_view text);
    // As StrictTruth, but other non-empty text is true and empty text false.
    static bool LenientTruth(std::string_view text);
    // The first three parts of "x,y,z"; more are ignored.
    static engine::Vec3 Vector(std::string_view text);

    // A key of a record as text: a missing key reads as empty text; numbers and flags read as they
    // are written.
    static std::string Text(const nlohmann::json& record, const char* key);
    // A number the record must have.
    static float Required(const Where& where, const nlohmann::json& record, const char* key);

    template <class E> static E Name(std::string_view text, std::string_view enumeration) {
        E value{};
        if (!TryParse(text, value)) {
            throw LevelDataError(fmt::format("\"{}\" is no {} name", text, enumeration));
        }
        return value;
    }

    // Runs a read and names the place of its failure.
    template <class F>
    static decltype(auto) Key(const Where& where, std::string_view key, F&& read) {
        try {
            return read();
        } catch (const std::exception& e) {
            throw LevelDataError(fmt::format("Level data \"{}\", {}, key \"{}\": {}",
                                             where.document, where.record, key, e.what()));
        }
    }
};
