// An object's life as a token that watchers hold weakly, for the rule that every
// caller of a program's hook follows: after the hook returns, the caller re-checks
// what it still needs (the list, the menu, the row, the column) and stops cleanly
// when it is gone. A hook may delete the list, and with it the header, the columns
// and the container, or delete an object handed to it; a watch taken before the
// call tells afterwards, without touching the object, whether it still exists.
//
// The token is the object's own: a copy of the object gets a life of its own, and
// the token goes when the object's members are destroyed, so a watch holds until
// the whole object is gone. Watches may be taken and read in any thread.
#ifndef TBN_LIFE_H
#define TBN_LIFE_H

#include <memory>

class TBNLife {
public:
	TBNLife()
		: fToken(std::make_shared<char>(0))
	{
	}
	TBNLife(const TBNLife&)
		: TBNLife()
	{
	}
	TBNLife& operator=(const TBNLife&) { return *this; }

	class Watch {
	public:
		explicit Watch(const TBNLife& life)
			: fToken(life.fToken)
		{
		}
		// Whether the object is still there.
		bool Holds() const { return !fToken.expired(); }

	private:
		std::weak_ptr<const char> fToken;
	};

private:
	std::shared_ptr<const char> fToken;
};

#endif
