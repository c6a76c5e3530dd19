// One owned object (or block) and the routine that frees it: freed when another is put in its place and
// when the owner goes, so a record holding one is put back, and lets go of it, by one assignment of a fresh
// record. (Core's headers reach the game's code, which must not see the C library's names that the
// standard's smart pointers bring with them.)
#pragma once

template <class T, class Free>
class OwnedPtr {
public:
    OwnedPtr() = default;
    explicit OwnedPtr(T* owned) : owned_(owned) {}
    OwnedPtr(const OwnedPtr&) = delete;
    OwnedPtr& operator=(const OwnedPtr&) = delete;
    OwnedPtr(OwnedPtr&& other) noexcept : owned_(other.owned_) { other.owned_ = nullptr; }
    OwnedPtr& operator=(OwnedPtr&& other) noexcept
    {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~OwnedPtr() { reset(); }

    T* get() const { return owned_; }
    T* operator->() const { return owned_; }
    T& operator[](long index) const { return owned_[index]; }
    explicit operator bool() const { return owned_ != nullptr; }
    // Takes the new object first, then frees the old one (which may not see itself still held).
    void reset(T* owned = nullptr)
    {
        T* old = owned_;
        owned_ = owned;
        if (old) Free{}(old);
    }
    // Gives the object up without freeing it.
    T* release()
    {
        T* owned = owned_;
        owned_ = nullptr;
        return owned;
    }

private:
    T* owned_ = nullptr;
};
