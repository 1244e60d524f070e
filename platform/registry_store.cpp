#include "platform/registry_store.h"

#include <algorithm>

namespace platform {

std::string RegistryStore::fold(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

RegistryStore::Value RegistryStore::textValue(std::string_view text)
{
    Value value{Text, Bytes(text.begin(), text.end())};
    value.data.push_back(0);
    return value;
}

namespace {

const std::string& rootPath()
{
    static const std::string root = RegistryStore::fold(RegistryStore::LocalMachineName);
    return root;
}

// True when the folded path is the root or lies below it.
bool underRoot(const std::string& path, const std::string& root)
{
    return path == root || (path.size() > root.size() && path.starts_with(root) && path[root.size()] == '\\');
}

} // namespace

bool RegistryStore::addKey(std::string_view keyPath)
{
    const std::string path = fold(keyPath);
    const std::string& root = rootPath();
    if (!underRoot(path, root))
        return false;
    for (std::size_t end = root.size(); end != std::string::npos; end = path.find('\\', end + 1))
        keys_[path.substr(0, end)];
    keys_[path];
    return true;
}

bool RegistryStore::setValue(std::string_view keyPath, std::string_view name, Value value)
{
    if (!addKey(keyPath))
        return false;
    keys_[fold(keyPath)][fold(name)] = std::move(value);
    return true;
}

bool RegistryStore::hasValue(std::string_view keyPath, std::string_view name) const
{
    const auto key = keys_.find(fold(keyPath));
    return key != keys_.end() && key->second.contains(fold(name));
}

const std::string* RegistryStore::pathOf(Key key) const
{
    if (key == LocalMachine)
        return &rootPath();
    const auto open = open_.find(key);
    return open == open_.end() ? nullptr : &open->second;
}

bool RegistryStore::grants(std::string_view, std::uint32_t) const
{
    return true;
}

std::int32_t RegistryStore::openKey(Key parent, const std::string& subKey, std::uint32_t, std::uint32_t access,
                                    Key& opened)
{
    opened = 0;
    const std::string* parentPath = pathOf(parent);
    if (!parentPath)
        return InvalidHandle;
    const std::string path = subKey.empty() ? *parentPath : *parentPath + '\\' + fold(subKey);
    if (!keys_.contains(path) && path != rootPath())
        return NotFound;
    if (!grants(path, access))
        return AccessDenied;
    opened = next_++;
    open_[opened] = path;
    return Success;
}

std::int32_t RegistryStore::queryValue(Key key, const std::string& name, std::uint32_t& type, std::span<char> buffer,
                                       std::uint32_t& length)
{
    const std::string* path = pathOf(key);
    if (!path)
        return InvalidHandle;
    const auto values = keys_.find(*path);
    if (values == keys_.end())
        return NotFound;
    const auto value = values->second.find(fold(name));
    if (value == values->second.end())
        return NotFound;
    const Bytes& data = value->second.data;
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
    if (key == LocalMachine)
        return Success;
    return open_.erase(key) ? Success : InvalidHandle;
}

} // namespace platform
