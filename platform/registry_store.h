#pragma once

#include "platform/services.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

// A registry held in memory. Keys are named by their whole path from the root
// ("HKEY_LOCAL_MACHINE\SOFTWARE\..."); key paths and value names compare without
// regard to case, as the registry compares them. Only HKEY_LOCAL_MACHINE is kept:
// it is the one root the program reads.
class RegistryStore : public Registry {
public:
    struct Value {
        std::uint32_t type = 0;
        Bytes data;
    };

    // The root's name in key paths.
    static constexpr std::string_view LocalMachineName = "HKEY_LOCAL_MACHINE";

    // A text value: the text's bytes and its terminating NUL.
    static Value textValue(std::string_view text);

    // The text in lower case, as paths and names are compared.
    static std::string fold(std::string_view text);

    // Makes the key and every key above it. Answers false, making nothing, for a path
    // that does not begin with a root this store keeps.
    bool addKey(std::string_view keyPath);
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
    // The folded path of the key behind a handle, or nothing for a handle not open.
    const std::string* pathOf(Key key) const;

    std::map<std::string, std::map<std::string, Value>> keys_; // folded path -> folded name -> value
    std::map<Key, std::string> open_;
    Key next_ = 1;
};

} // namespace platform
