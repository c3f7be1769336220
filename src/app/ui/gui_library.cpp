// The GUI library's first unit; the windows join it subsystem by subsystem.
namespace m52t { namespace gui { int libraryVersion() { return 1; } } }
