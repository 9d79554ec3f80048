// Turns what a table promises into what a player gets. Results name each prop once and hold no empty entry.
#pragma once

#include "standin/server/core/Realm.h"

namespace vexa::server {

/// Replaces each chest by its contents.
Items openChests(Realm& realm, const Items& items);
/// Replaces each stack of random cards by copies of one or two kinds.
Items drawCards(Realm& realm, const Items& items);
/// One of the props, each as likely as its count says.
int drawByOdds(Realm& realm, const Items& odds);

}  // namespace vexa::server
