/*
 * Reads and writes one profile's secrets through libsecret's blocking calls. Load gathers the
 * profile's items into a map and Store writes a single one; both turn a stop request into a GLib
 * cancellation, so a call stuck on an unlock prompt can be ended. DesktopKeyring first checks for
 * a session bus and gives null without one.
 */
#include "local/storage/keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace local {
namespace {

// One overload for each GLib type, so that Owned fits them all. A unique_ptr skips its deleter
// when it is null, so none of these has to check.
struct Release {
  void operator()(GCancellable* cancellable) const { g_object_unref(cancellable); }
  void operator()(GList* objects) const { g_list_free_full(objects, g_object_unref); }
  void operator()(GHashTable* table) const { g_hash_table_unref(table); }
  void operator()(GError* error) const { g_error_free(error); }
  void operator()(SecretValue* value) const { secret_value_unref(value); }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

constexpr const char* kProfile = "profile";
constexpr const char* kKey = "key";
// Load searches by profile alone and Store names both attributes. Changing the schema's name or
// attributes would leave items already stored unfound.
constexpr SecretSchema kSchema{
    .name = "game.kestrune.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Passes a stop request on to GLib.
class Cancellation {
 public:
  // If the stop has already been requested, the callback runs right here, so the cancellable has
  // to exist first.
  explicit Cancellation(const std::stop_token& stop)
      : cancellable_(g_cancellable_new()), on_stop_(stop, Cancel{cancellable_.get()}) {}

  GCancellable* Get() const { return cancellable_.get(); }

 private:
  struct Cancel {
    GCancellable* cancellable;
    void operator()() const { g_cancellable_cancel(cancellable); }
  };

  // Declared before the callback and therefore destroyed after it. The callback's destructor waits
  // for a cancel running on another thread, which still needs this object.
  Owned<GCancellable> cancellable_;
  std::stop_callback<Cancel> on_stop_;
};

// False when the item stays locked.
bool AddEntry(SecretRetrievable* item, GCancellable* cancellable, Entries& entries) {
  const Owned<SecretValue> secret(secret_retrievable_retrieve_secret_sync(item, cancellable, nullptr));
  if (!secret) return false;
  const Owned<GHashTable> attributes(secret_retrievable_get_attributes(item));
  const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes.get(), kKey));
  const char* value = secret_value_get_text(secret.get());
  // An item without a key or readable text is passed over and does not count as locked. Of two
  // items with the same key, the first is kept.
  if (key && value) entries.emplace(key, value);
  return true;
}

class SecretService final : public Keyring {
 public:
  explicit SecretService(std::string profile) : profile_(std::move(profile)) {}

  std::optional<Entries> Load(const std::stop_token& stop) override {
    const Cancellation cancellation(stop);
    // Without SECRET_SEARCH_ALL the search would yield a single item.
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    GError* error = nullptr;
    const Owned<GList> items(secret_password_search_sync(&kSchema, flags, cancellation.Get(), &error,
                                                         kProfile, profile_.c_str(), nullptr));
    // Only an error counts as failure. A null list without one means that nothing is stored, and
    // gives an empty map.
    if (const Owned<GError> failure{error}) return std::nullopt;

    Entries entries;
    for (const GList* item = items.get(); item; item = item->next) {
      // One locked item fails the whole load, so the caller does not take a partial set for a
      // complete one.
      if (!AddEntry(static_cast<SecretRetrievable*>(item->data), cancellation.Get(), entries)) {
        return std::nullopt;
      }
    }
    return entries;
  }

  bool Store(const std::string& key, const std::string& value, const std::stop_token& stop) override {
    const Cancellation cancellation(stop);
    const std::string label = "Kestrune: " + key;
    // An item with the same profile and key is replaced. The attribute list must end with a null.
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                      cancellation.Get(), nullptr, kProfile, profile_.c_str(), kKey,
                                      key.c_str(), nullptr) != FALSE;
  }

 private:
  std::string profile_;
};

// Without one GLib would launch a bus of its own, which outlives the game.
bool HasSessionBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtime_folder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  // A missing path counts as no socket instead of throwing.
  return runtime_folder && std::filesystem::is_socket(std::filesystem::path(runtime_folder) / "bus", ignored);
}

}  // namespace

std::unique_ptr<Keyring> DesktopKeyring(std::string profile) {
  if (!HasSessionBus()) return nullptr;
  return std::make_unique<SecretService>(std::move(profile));
}

}  // namespace local
