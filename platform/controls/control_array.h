#pragma once

#include "platform/controls/control.h"
#include "platform/runtime_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A control array: controls of one kind sharing a name, indexed First..First+N-1.
// An index outside raises "Subscript out of range", as the runtime does.
template <typename T, std::size_t N, int First = 1>
class ControlArray {
public:
    explicit ControlArray(const std::string& name)
    {
        for (std::size_t i = 0; i < N; ++i)
            items_[i] = std::make_unique<T>(name, static_cast<std::int16_t>(First + static_cast<int>(i)));
    }

    T& operator()(int index) const
    {
        if (index < First || index >= First + static_cast<int>(N))
            throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        return *items_[static_cast<std::size_t>(index - First)];
    }

    static constexpr std::size_t size() { return N; }

    // The controls in the order of their indexes.
    class iterator {
    public:
        using Place = typename std::array<std::unique_ptr<T>, N>::const_iterator;
        explicit iterator(Place place) : place_(place) {}
        T& operator*() const { return **place_; }
        iterator& operator++()
        {
            ++place_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        Place place_;
    };
    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }

private:
    std::array<std::unique_ptr<T>, N> items_;
};

// A picture list: a store of same-sized pictures numbered from 1.
class PictureList {
public:
    explicit PictureList(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void add(const std::string& pictureName) { pictures_.push_back(Picture{pictureName}); }
    std::size_t count() const { return pictures_.size(); }
    const Picture& listImage(int index) const
    {
        if (index < 1 || index > static_cast<int>(pictures_.size()))
            throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        return pictures_[static_cast<std::size_t>(index - 1)];
    }

private:
    std::string name_;
    std::vector<Picture> pictures_;
};

} // namespace platform
