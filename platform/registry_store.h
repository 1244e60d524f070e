#pragma once

#include "platform/services.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A registry held in memory: a tree of keys below HKEY_LOCAL_MACHINE, the one root the
// program reads. Keys are named by their path from the root ("HKEY_LOCAL_MACHINE\SOFTWARE\..."),
// key names joined by '\'; key paths and value names compare without regard to case,
// as the registry compares them. A path costs time in proportion to its length, and a
// key the same memory, whatever its depth.
class RegistryStore : public Registry {
public:
    struct Value {
        std::uint32_t type = 0;
        Bytes data;
    };

    // A key of the store, by number: the root is 0, the others are numbered as made.
    using KeyId = std::uint32_t;

    // The root's name in key paths.
    static constexpr std::string_view LocalMachineName = "HKEY_LOCAL_MACHINE";
    // The registry's own limits: the characters of one key name, and the key names of a
    // path below the root.
    static constexpr std::size_t MaxKeyNameLength = 255;
    static constexpr std::size_t MaxKeyDepth = 512;

    // A text value: the text's bytes and its terminating NUL.
    static Value textValue(std::string_view text);

    // The text in lower case, as paths and names are compared.
    static std::string fold(std::string_view text);

    // Makes the key and every key above it, and answers it. Answers nothing, making
    // nothing, for a path that does not begin with a root this store keeps or that lies
    // past the registry's limits.
    std::optional<KeyId> addKey(std::string_view keyPath);
    // Sets a value of a key that addKey made.
    void setValue(KeyId key, std::string_view name, Value value);
    // Sets a value, making its key as addKey does.
    bool setValue(std::string_view keyPath, std::string_view name, Value value);
    bool hasValue(std::string_view keyPath, std::string_view name) const;

    std::int32_t openKey(Key parent, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                         Key& opened) override;
    std::int32_t queryValue(Key key, const std::string& name, std::uint32_t& type, std::span<char> buffer,
                            std::uint32_t& length) override;
    std::int32_t closeKey(Key key) override;

    // How many keys are open now.
    std::size_t openKeys() const { return open_.size(); }

protected:
    // Whether every right of `access` is granted on the key, named by its folded path.
    // The store itself grants
    // them all: the program never writes to it, whatever rights it asks for.
    virtual bool grants(std::string_view keyPath, std::uint32_t access) const;

private:
    static constexpr KeyId Root = 0;

    struct OpenKey {
        std::string path; // folded
        KeyId key;
    };

    // The key reached from `from` through the key names, or nothing when there is none.
    std::optional<KeyId> find(KeyId from, const std::vector<std::string_view>& names) const;
    // The open key behind a handle, or nothing for a handle not open.
    std::optional<OpenKey> openedKey(Key key) const;

    // One entry a key and one a value, so that a key costs the same at any depth.
    std::map<std::pair<KeyId, std::string>, KeyId> subkeys_; // (parent, folded name) -> key
    std::map<std::pair<KeyId, std::string>, Value> values_;  // (key, folded name) -> value
    KeyId keys_ = 1;                                         // the keys made, the root included
    std::map<Key, OpenKey> open_;
    Key next_ = 1;
};

} // namespace platform
