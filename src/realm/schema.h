#pragma once

#include <functional>

namespace realm {

class Database;

// Makes the file ready for use; an empty one gets the tables and then whatever `populate` adds. Throws
// StorageError, without having written anything, when the file is damaged, newer or not a realm. Only one
// connection at a time may be doing this.
void PrepareSchema(Database& db, const std::function<void()>& populate);

}  // namespace realm
