#pragma once
// A kind of collectable token: a count kept in tamper-guarded storage and a flag that turns off
// for good once the count reaches the kind's maximum.
//
//     SantaToken& santa = SantaToken::Instance();
//     if (santa.CanReceive()) { santa.SetCurrentTokens(santa.CurrentTokens() + 1); }
#include <cstdint>
#include <string>

class Tokens {
public:
    enum class TokenType : int32_t {
        ERICA = 0,
        BUBBLES = 1,
        COREY = 2,
        ERICA_BIKE = 3,
        BUBBLES_BIKE = 4,
        COREY_BIKE = 5,
        SANTA = 6,
    };

    Tokens() = default;
    Tokens(const Tokens&) = delete;
    Tokens& operator=(const Tokens&) = delete;
    virtual ~Tokens() = default;

    virtual TokenType Token() const = 0;
    virtual int32_t MaxTokens() const = 0;
    // The storage keys of the flag and of the count.
    virtual std::string TokenCanReceive() const = 0;
    virtual std::string TokenAmount() const = 0;
    virtual bool CanReceive() const;
    virtual void SetCanReceive(bool canReceive);
    // A stored count outside 0 to the maximum reads as 0.
    virtual int32_t CurrentTokens() const;
    // Stores the count, kept within 0 to the maximum; reaching the maximum calls MaxedOut.
    virtual void SetCurrentTokens(int32_t count);
    virtual void MaxedOut();

protected:
    // The last count written.
    int32_t m_CurrentTokens = 0;
};

// The newest token object of a kind, which the rest of the game sees. A kind asked for before
// anything made one gets an object of its own: the state is in storage, so any object will do.
template <class Kind> class PublishedToken : public Tokens {
public:
    static Kind& Instance() {
        if (!s_Newest) {
            static Kind fallback;
            s_Newest = s_Newest ? s_Newest : &fallback;
        }
        return static_cast<Kind&>(*s_Newest);
    }
    // Public as the base's is: a token is destroyed through either.
    ~PublishedToken() override {
        if (s_Newest == this) {
            s_Newest = nullptr;
        }
    }

protected:
    PublishedToken() { s_Newest = this; }

private:
    static inline PublishedToken* s_Newest = nullptr;
};
