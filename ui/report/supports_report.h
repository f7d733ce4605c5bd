#pragma once
// The supports of a plate as the result windows, the design window and the report name them: each edge's
// rotational spring with how fixed it holds the edge, the foundation's modulus, what the foundation carries
// and where the plate would lift off it.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

#include "engine/classical/distributions.h"
#include "engine/supports/foundation.h"
#include "engine/classical/plate_state.h"
#include "engine/supports/restrained.h"
#include "model/units.h"

namespace orbex {

// A spring on an edge or a foundation: the plate is none of the classical cases, and has no case letter.
bool HasSupports(const PlateState& s);
// ", case a" for a classical plate, nothing for one with supports.
QString CaseWords(const PlateState& s);

// How fixed each spring holds its edge under the plate's loads (of several, loads as LoadsOf gives them); none
// without springs.
Supports FixityOfPlate(const PlateState& s, std::span<const PlateState> loads = {});
// "outer edge spring k = 5000 in-lb/in/rad, fixity 0.63 (0 simple, 1 fixed); elastic foundation k_f = 100
// psi/in"; empty without supports. compact leaves out the key to the fixity.
QString SupportsPhrase(const PlateState& s, UnitSystem units, std::span<const PlateState> loads = {},
                       bool compact = false);
// The input table's rows of the supports: symbol, value with its unit, what it is.
QList<QStringList> SupportRows(const PlateState& s, UnitSystem units, std::span<const PlateState> loads = {});

// What the foundation under the plate carries and where the plate lifts off it, of results solved on one.
std::optional<FoundationResult> FoundationOf(const RadialResults& results);
// "The foundation (k_f = 100 psi/in) carries 785.4 lb." and the engine's lift-off note; empty without one.
QString FoundationLine(const RadialResults& results, UnitSystem units);

}  // namespace orbex
