#pragma once
// The command-line options of m52t-sim, applied to a SimRadio. Kept in the
// library so tests can build the same radio in-process.
#include <QString>
#include <QStringList>

namespace m52t::sim {

class SimRadio;

struct SimOptions {
    QString imageFile; // loaded at start (empty: erased memory)
    QString saveFile;  // memory written here on exit
    bool paced = false;
    bool verbose = false;
};

// The help text of m52t-sim.
QString simUsage();
// Parses the arguments (without the program name) into the radio and the
// options. False with *error for a bad option.
bool applySimArguments(const QStringList &args, SimRadio &radio, SimOptions &options,
                       QString *error);

} // namespace m52t::sim
