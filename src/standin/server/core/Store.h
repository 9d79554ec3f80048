// The server's SQLite database. Statements are string literals and values are always bound, never spliced in.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexa::server {

class Store {
public:
    /// Only a text known at compile time converts to this.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// One result row. NULL reads as 0 or "".
    struct Row {
        struct Cell {
            std::int64_t number = 0;
            std::string text;
        };
        int integer(int column) const { return static_cast<int>(cells.at(column).number); }
        std::int64_t wide(int column) const { return cells.at(column).number; }
        const std::string& text(int column) const { return cells.at(column).text; }

        std::vector<Cell> cells;
    };

    /// Opens or makes server.db in `folder`, or keeps all in memory without a folder. Throws a FatalError.
    explicit Store(const std::string& folder);
    ~Store();

    /// Commits what `work` does, or undoes all of it if it throws.
    void transact(const std::function<void()>& work);

    /// Returns how many rows changed.
    int run(Sql sql, Values values = {});
    /// Returns the id of the new row.
    std::int64_t insert(Sql sql, Values values);
    std::vector<Row> rows(Sql sql, Values values = {});
    std::optional<Row> row(Sql sql, Values values = {});
    /// The first cell of the first row; 0 if there is none.
    std::int64_t number(Sql sql, Values values = {});

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace vexa::server
