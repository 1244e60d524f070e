#pragma once

#include "platform/services.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A registry held in memory: a tree of keys below HKEY_LOCAL_MACHINE, the one root the
// program reads. Keys are named by their path from the root ("HKEY_LOCAL_MACHINE\SOFTWARE\..."),
// key names joined by '\'; key paths and value names compare without regard to case,
// as the registry compares them. A path costs time in proportion to its length, whatever
// its depth.
class RegistryStore : public Registry {
public:
    struct Value {
        std::uint32_t type = 0;
        Bytes data;
    };

    // One key: its values and the keys below it, by folded name.
    class KeyNode {
    public:
        void setValue(std::string_view name, Value value);

    private:
        friend class RegistryStore;
        std::map<std::string, std::unique_ptr<KeyNode>, std::less<>> subkeys_;
        std::map<std::string, Value, std::less<>> values_;
    };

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
    KeyNode* addKey(std::string_view keyPath);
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
    struct OpenKey {
        std::string path; // folded
        const KeyNode* key;
    };

    // The key reached from `from` through the key names, or nothing when there is none.
    static const KeyNode* find(const KeyNode& from, const std::vector<std::string_view>& names);
    // The open key behind a handle, or nothing for a handle not open.
    std::optional<OpenKey> openedKey(Key key) const;

    std::unique_ptr<KeyNode> root_ = std::make_unique<KeyNode>(); // on the heap: open keys point at it
    std::map<Key, OpenKey> open_;
    Key next_ = 1;
};

} // namespace platform
