#pragma once

// What the speed benchmarks share: their sizes from the environment, the best of a few
// timings, a figure printed beside its raw floor measured in the same run with their ratio,
// and the process's peak memory.

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <limits>

// The size a benchmark works on: the environment variable when it holds a number, else the
// default.
inline int benchmarkSize(const char* variable, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariable(variable).toInt(&ok);
  return ok && value > 0 ? value : fallback;
}

// Milliseconds of one run of the work.
template <class Work>
double milliseconds(Work&& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return double(timer.nsecsElapsed()) / 1e6;
}

// The shortest of a few runs: on a busy machine the others measure the machine.
template <class Work>
double bestMilliseconds(int rounds, Work&& work) {
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < rounds; ++i) best = std::min(best, milliseconds(work));
  return best;
}

// The shortest of a few runs of the work, each after its untimed preparation.
template <class Prepare, class Work>
double bestAfter(int rounds, Prepare&& prepare, Work&& work) {
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < rounds; ++i) {
    prepare();
    best = std::min(best, milliseconds(work));
  }
  return best;
}

inline void printFloorHeading(const char* title) {
  std::printf("\n%-58s %12s %12s %8s\n", title, "program", "raw floor", "ratio");
}

// One operation of the program beside the bare statements that do its reading.
inline void printAgainstFloor(const char* what, double program, double floor) {
  std::printf("%-58s %9.2f ms %9.2f ms %8.2f\n", what, program, floor, floor > 0 ? program / floor : 0.0);
}

// The process's peak resident memory in MB, and its reset (so a figure can leave out what
// was used to make the data).
inline double peakMemoryMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

inline void resetPeakMemory() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}
