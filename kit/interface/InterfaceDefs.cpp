// modifiers(): the keyboard modifiers as the display last reported them.
#include <InterfaceDefs.h>

#include "InputState.h"

uint32
modifiers()
{
	return InputState::Modifiers();
}
