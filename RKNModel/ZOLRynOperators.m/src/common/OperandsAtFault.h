// Which inputs a refusal of the modeler is about, so that the update error can name them.
#pragma once

#include <string>

#include "feature/Feature.h"
#include "modeler/Errors.h"

namespace rkn {

/// The inputs of the feature whose bodies hold a cell on which the first diagnosis of a refusal is located, or of the
/// operand that an unsupported case is about, in the order of the inputs. Of two that both hold it, the one whose cells
/// the other holds all of is the one meant: the edge rather than the surface that it borders. None for an error that is
/// not located, or for cells that no input holds, as the modeler's own intermediate shapes have.
ZOLListValZOLISpecObject_var OperandsAtFault(const ZOLError& error, const ZOLISpecObject& feature);

/// The message of the error, naming the operands too. A sentence without a place for them gives their names after it.
std::string MessageNaming(const ZOLError& error, const ZOLListValZOLISpecObject_var& operands);

}  // namespace rkn
