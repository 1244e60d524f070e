/*
 * Keeps the key tree as two flat maps keyed by a (key number, folded name) pair, so adding a key
 * walks its names one at a time and gives each missing one the next number from keys_. Paths are
 * folded to lower case and checked against the root and the registry's limits before any key is
 * made. On the Registry side, handles are numbered in open_, and each remembers its folded path
 * and key number for queryValue and closeKey to look up. LocalMachine stands for the root without
 * being stored.
 */
#include "platform/registry_store.h"

#include <algorithm>

namespace platform {

std::string RegistryStore::fold(std::string_view text)
{
    std::string folded(text);
    // Only ASCII letters fold; every other byte, including those of UTF-8 sequences, stays as it
    // is.
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

RegistryStore::Value RegistryStore::textValue(std::string_view text)
{
    Value value{Text, Bytes(text.begin(), text.end())};
    // The NUL counts in the data, so "ab" is stored as three bytes.
    value.data.push_back(0);
    return value;
}

namespace {

const std::string& rootPath()
{
    // Built once, on first use.
    static const std::string root = RegistryStore::fold(RegistryStore::LocalMachineName);
    return root;
}

// The key names of a path, none for an empty one; nothing for a path past the
// registry's limits, found out before the whole path is split.
std::optional<std::vector<std::string_view>> keyNames(std::string_view path)
{
    std::vector<std::string_view> names;
    if (path.empty())
        return names;
    while (true) {
        // This is checked before each name is added, so a path of 513 names stops at the 513th
        // without splitting the rest.
        if (names.size() == RegistryStore::MaxKeyDepth)
            return std::nullopt;
        const auto end = path.find('\\');
        // An empty name, between two backslashes or after a trailing one, is kept as a key named
        // "".
        names.push_back(path.substr(0, end));
        if (names.back().size() > RegistryStore::MaxKeyNameLength)
            return std::nullopt;
        if (end == std::string_view::npos)
            return names;
        path.remove_prefix(end + 1);
    }
}

// The key names of a folded path below the root, or nothing for a path that does not
// begin with the root or lies past the registry's limits.
std::optional<std::vector<std::string_view>> namesBelowRoot(std::string_view path)
{
    const std::string& root = rootPath();
    if (path == root)
        return std::vector<std::string_view>{};
    // Checking for the backslash after the prefix keeps a longer first name such as
    // "hkey_local_machine2" from passing as the root.
    if (!path.starts_with(root) || path[root.size()] != '\\')
        return std::nullopt;
    return keyNames(path.substr(root.size() + 1));
}

} // namespace

std::optional<RegistryStore::KeyId> RegistryStore::addKey(std::string_view keyPath)
{
    const std::string path = fold(keyPath);
    const auto names = namesBelowRoot(path);
    if (!names)
        return std::nullopt;
    KeyId key = Root;
    for (const std::string_view name : *names) {
        // try_emplace stores keys_ as the new number only when the pair is new; an existing subkey
        // keeps its number, and keys_ is left as it is.
        const auto [sub, made] = subkeys_.try_emplace({key, std::string(name)}, keys_);
        if (made)
            ++keys_;
        key = sub->second;
    }
    return key;
}

void RegistryStore::setValue(KeyId key, std::string_view name, Value value)
{
    // Setting the same folded name again replaces the value.
    values_[{key, fold(name)}] = std::move(value);
}

bool RegistryStore::setValue(std::string_view keyPath, std::string_view name, Value value)
{
    const auto key = addKey(keyPath);
    if (!key)
        return false;
    setValue(*key, name, std::move(value));
    return true;
}

std::optional<RegistryStore::KeyId> RegistryStore::find(KeyId from, const std::vector<std::string_view>& names) const
{
    KeyId key = from;
    for (const std::string_view name : names) {
        const auto sub = subkeys_.find({key, std::string(name)});
        if (sub == subkeys_.end())
            return std::nullopt;
        key = sub->second;
    }
    return key;
}

bool RegistryStore::hasValue(std::string_view keyPath, std::string_view name) const
{
    const auto names = namesBelowRoot(fold(keyPath));
    // Only looks keys up; unlike setValue it never makes one.
    const auto key = names ? find(Root, *names) : std::nullopt;
    return key && values_.contains({*key, fold(name)});
}

std::optional<RegistryStore::OpenKey> RegistryStore::openedKey(Key key) const
{
    // LocalMachine needs no opening and always answers the root.
    if (key == LocalMachine)
        return OpenKey{rootPath(), Root};
    const auto open = open_.find(key);
    if (open == open_.end())
        return std::nullopt;
    return open->second;
}

bool RegistryStore::grants(std::string_view, std::uint32_t) const
{
    return true;
}

std::int32_t RegistryStore::openKey(Key parent, const std::string& subKey, std::uint32_t, std::uint32_t access,
                                    Key& opened)
{
    // Cleared first, so every failure leaves `opened` at 0.
    opened = 0;
    const auto parentKey = openedKey(parent);
    if (!parentKey)
        return InvalidHandle;
    const std::string sub = fold(subKey);
    const auto names = keyNames(sub);
    const auto key = names ? find(parentKey->key, *names) : std::nullopt;
    if (!key)
        return NotFound;
    // An empty subkey opens the parent's own key again under a new handle.
    std::string path = sub.empty() ? parentKey->path : parentKey->path + '\\' + sub;
    if (!grants(path, access))
        return AccessDenied;
    // Handles count up from 1 and are not reused after closing.
    opened = next_++;
    open_[opened] = {std::move(path), *key};
    return Success;
}

std::int32_t RegistryStore::queryValue(Key key, const std::string& name, std::uint32_t& type, std::span<char> buffer,
                                       std::uint32_t& length)
{
    const auto open = openedKey(key);
    if (!open)
        return InvalidHandle;
    const auto value = values_.find({open->key, fold(name)});
    if (value == values_.end())
        return NotFound;
    const Bytes& data = value->second.data;
    // If the value does not fit, `length` still reports the size needed and nothing is copied: a
    // 5-byte value with length 4 gives MoreData and length 5.
    const std::size_t room = std::min<std::size_t>(length, buffer.size());
    type = value->second.type;
    length = static_cast<std::uint32_t>(data.size());
    if (data.size() > room)
        return MoreData;
    std::copy(data.begin(), data.end(), buffer.begin());
    return Success;
}

std::int32_t RegistryStore::closeKey(Key key)
{
    // Closing LocalMachine always succeeds; a handle that is not open, or is closed twice, gives
    // InvalidHandle.
    if (key == LocalMachine)
        return Success;
    return open_.erase(key) ? Success : InvalidHandle;
}

} // namespace platform
