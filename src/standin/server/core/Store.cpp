/*
 * Keeps one SQLite connection and the statements prepared on it. Opening it brings the schema up
 * to date in a single transaction. Each query method ends in Connection::prepared(), which finds
 * or prepares the statement and binds its values; run() then executes it, while rows() copies the
 * whole result out, and row() and number() build on that. Writes that belong together go through
 * transact(), which must not be nested, as SQLite refuses a BEGIN inside a transaction.
 */
#include "standin/server/core/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <filesystem>
#include <iterator>
#include <map>

#include "engine/core/Error.h"

namespace vexa::server {
namespace {

// How long a statement waits for a lock that another connection holds before it fails.
constexpr int busyTimeoutMs = 2000;

/// Each takes the database from one version to the next; the first makes it.
constexpr const char* migrations[] = {
    R"(
CREATE TABLE guild (
    id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, badge INTEGER NOT NULL,
    manifesto TEXT NOT NULL, announcement TEXT NOT NULL DEFAULT '');
CREATE TABLE player (
    id INTEGER PRIMARY KEY, account TEXT NOT NULL UNIQUE, name TEXT NOT NULL, head INTEGER NOT NULL,
    isNew INTEGER NOT NULL DEFAULT 1, created INTEGER NOT NULL, lastSeen INTEGER NOT NULL,
    score INTEGER NOT NULL DEFAULT 0, bestScore INTEGER NOT NULL DEFAULT 0,
    guild INTEGER REFERENCES guild, guildRight INTEGER NOT NULL DEFAULT 0);
CREATE INDEX playersOfGuild ON player (guild);
CREATE TABLE application (
    guild INTEGER REFERENCES guild ON DELETE CASCADE, player INTEGER REFERENCES player, PRIMARY KEY (guild, player));
CREATE TABLE prop (
    player INTEGER REFERENCES player, id INTEGER, count INTEGER NOT NULL CHECK (count >= 0), PRIMARY KEY (player, id));
CREATE TABLE card (player INTEGER REFERENCES player, kind INTEGER, level INTEGER NOT NULL, PRIMARY KEY (player, kind));
CREATE TABLE grade (player INTEGER REFERENCES player, level INTEGER, stars INTEGER NOT NULL, PRIMARY KEY (player, level));
CREATE TABLE chest (
    player INTEGER REFERENCES player, slot INTEGER, kind INTEGER NOT NULL, videosLeft INTEGER NOT NULL,
    started INTEGER, ready INTEGER, PRIMARY KEY (player, slot));
CREATE TABLE tally (
    player INTEGER REFERENCES player, name TEXT, subject INTEGER, period INTEGER NOT NULL, value INTEGER NOT NULL,
    PRIMARY KEY (player, name, subject));
CREATE TABLE purchase (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER REFERENCES player, item INTEGER NOT NULL,
    settled INTEGER NOT NULL DEFAULT 0);
CREATE TABLE mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER REFERENCES player, title TEXT NOT NULL, text TEXT NOT NULL,
    sent INTEGER NOT NULL, expires INTEGER NOT NULL, isRead INTEGER NOT NULL DEFAULT 0, gifts INTEGER NOT NULL);
CREATE INDEX mailOfPlayer ON mail (player);
CREATE TABLE attachment (mail INTEGER REFERENCES mail ON DELETE CASCADE, id INTEGER NOT NULL, count INTEGER NOT NULL);
CREATE INDEX attachmentsOfMail ON attachment (mail);
CREATE TABLE report (
    reporter INTEGER REFERENCES player, reported INTEGER REFERENCES player, channel INTEGER, time INTEGER NOT NULL,
    PRIMARY KEY (reporter, reported, channel));
)",
    // Residents are known by their names in content/tables/server/residents.vx, NULL for people and their guilds.
    R"(
ALTER TABLE player ADD COLUMN resident TEXT;
CREATE UNIQUE INDEX residents ON player (resident);
ALTER TABLE guild ADD COLUMN resident TEXT;
CREATE UNIQUE INDEX residentGuilds ON guild (resident);
)",
};
// The version a database has once every migration has run. Appending a migration raises it by one;
// changing an old entry does not reach databases that are already past it.
constexpr int schemaVersion = int(std::size(migrations));

}  // namespace

struct Store::Connection {
    explicit Connection(const std::string& file)
        : database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs) {}

    SQLite::Statement& prepared(Sql sql, Values values) {
        // The key is the literal's address, not its text, which works because literals live as
        // long as the program. A statement is prepared on first use, and a map never moves its
        // entries, so the reference stays good.
        SQLite::Statement& statement = statements.try_emplace(sql.text, database, sql.text).first->second;
        // SQLite reports the error of a statement's last run again on reset. tryReset() returns it
        // instead of throwing, so an earlier failure does not spoil this run.
        statement.tryReset();
        int index = 0;
        // Parameters count from 1. A reset keeps the old bindings, so the caller must give a value
        // for every placeholder, or the one from the run before stays in force.
        for (const auto& value : values) {
            if (const auto* text = std::get_if<std::string_view>(&value)) {
                statement.bind(++index, std::string(*text));
            } else {
                statement.bind(++index, std::get<std::int64_t>(value));
            }
        }
        return statement;
    }

    SQLite::Database database;
    // Declared after the database so as to be destroyed before it: statements must be finalized
    // before their connection closes.
    std::map<const char*, SQLite::Statement> statements;
};

Store::Store(const std::string& folder) {
    const std::string file = folder.empty() ? ":memory:" : folder + "/server.db";
    try {
        // SQLite creates a file that is not there, but not its folder.
        if (!folder.empty()) std::filesystem::create_directories(folder);
        connection_ = std::make_unique<Connection>(file);
        SQLite::Database& database = connection_->database;
        // A commit then outlives the process however it ends, without every reply waiting for the disk.
        database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
        transact([&] {
            const std::int64_t version = number("PRAGMA user_version");
            if (version > schemaVersion) throw Error("a newer version of the server wrote it");
            // A new database has version 0 and runs both migrations; one at version 1 runs only
            // migrations[1]; one at 2 runs none.
            for (std::int64_t step = version; step < schemaVersion; ++step) database.exec(migrations[step]);
            if (version < schemaVersion) database.exec(fmt::format("PRAGMA user_version = {}", schemaVersion));
        });
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("Cannot use {}: {}", file, error.what()));
    }
}

Store::~Store() = default;

void Store::transact(const std::function<void()>& work) {
    // Takes the write lock at once, so that a busy database shows before `work` has run and not
    // halfway through. It stands outside the try because there is nothing to roll back if it
    // fails.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Does not throw if the rollback fails, for instance because SQLite has already rolled
        // back, so the first exception is the one passed on.
        connection_->database.tryExec("ROLLBACK");
        throw;
    }
}

int Store::run(Sql sql, Values values) {
    // exec() throws if the statement yields rows, so queries belong in rows().
    return connection_->prepared(sql, values).exec();
}

std::int64_t Store::insert(Sql sql, Values values) {
    run(sql, values);
    // This is the last row inserted on the connection. A statement that adds no row would give the
    // id of an earlier insert.
    return connection_->database.getLastInsertRowid();
}

std::vector<Store::Row> Store::rows(Sql sql, Values values) {
    SQLite::Statement& statement = connection_->prepared(sql, values);
    std::vector<Row> result;
    // Reads to the end before returning, so the caller may run the same statement again while
    // going through the result.
    while (statement.executeStep()) {
        Row& row = result.emplace_back();
        for (int index = 0; index < statement.getColumnCount(); ++index) {
            const SQLite::Column column = statement.getColumn(index);
            // Only one half of a cell is filled: a text leaves `number` at 0, and a number leaves
            // `text` empty.
            row.cells.push_back(column.isText() ? Row::Cell{.text = column.getString()}
                                                : Row::Cell{.number = column.getInt64()});
        }
    }
    return result;
}

std::optional<Store::Row> Store::row(Sql sql, Values values) {
    std::vector<Row> all = rows(sql, values);
    if (all.empty()) return std::nullopt;
    return std::move(all.front());
}

std::int64_t Store::number(Sql sql, Values values) {
    const std::optional<Row> first = row(sql, values);
    return first ? first->wide(0) : 0;
}

}  // namespace vexa::server
