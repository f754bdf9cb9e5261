/*
 * Draws a simulation result as an SVG text, written straight to the stream from top to bottom.
 * Chart fixes the time scale in its constructor, and write() then places two panels, money above
 * income, over one shared time axis, followed by the milestone ticks and the colour legend. Times
 * become x positions through x(), while each panel makes its own logarithmic y scale and hands it
 * to line(). The result and the stream are held by reference, so both must outlive the Chart.
 */
#include "app/sim/sim_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

namespace sim {
namespace {

// The plot area is 1000 - 80 - 20 = 900 units wide. The left margin holds the labels of the powers
// of ten.
constexpr double kWidth = 1000, kLeft = 80, kRight = 20, kTop = 30;
constexpr double kPanelHeight = 300, kPanelGap = 60;
// Keeps the file small on long runs; line() thins out its samples by it.
constexpr size_t kMostPointsPerLine = 2000;
constexpr std::array<const char*, 6> kZooColours = {"#1f77b4", "#ff7f0e", "#2ca02c",
                                                    "#d62728", "#9467bd", "#8c564b"};

using Value = std::function<double(const Sample&)>;

// One decimal is enough for a coordinate and keeps the point lists short.
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Zoos are numbered from 1 here. The clamp keeps a number outside 1..6 from reading past the
// colour table.
const char* Colour(int zoo) {
  return kZooColours[static_cast<size_t>(std::clamp(zoo, 1, 6) - 1)];
}

class Chart {
 public:
  Chart(const SimResult& result, std::ostream& out) : r_(result), out_(out) {
    // At least one second, because x() divides by it.
    end_ = std::max(result.gameSeconds, 1.0);
    // Runs of up to three days are labelled in hours, longer ones in days.
    hours_ = end_ <= 3 * 86400;
  }

  void write() {
    // 30 + 2 * 300 + 60 + 80 = 770. The last 80 units hold the time labels, the milestone ticks
    // with their caption and the legend.
    const double height = kTop + 2 * kPanelHeight + kPanelGap + 80;
    out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
         << height << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
         << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    panel("money", kTop, [](const Sample& s) { return s.money; });
    panel("income per minute", kTop + kPanelHeight + kPanelGap,
          [](const Sample& s) { return s.income; });
    milestones(kTop + 2 * kPanelHeight + kPanelGap);
    legend(height - 12);
    out_ << "</svg>\n";
  }

 private:
  double x(double seconds) const { return kLeft + seconds / end_ * (kWidth - kLeft - kRight); }
  // Values below 1 are drawn as 1, on the panel's bottom line, since the logarithm of 0 has no
  // place on the scale.
  static double logOf(double v) { return std::log10(std::max(v, 1.0)); }

  void panel(const char* title, double top, const Value& value) {
    double highest = 1;
    for (const Sample& s : r_.samples) highest = std::max(highest, logOf(value(s)));
    // A peak exactly on a power of ten gets one more decade, so that the line does not run along
    // the top edge: a peak of 1000 gives 4 decades, and so does 5000. As highest starts at 1, a
    // run without samples still gets a scale of 2.
    const double decades = std::ceil(highest) + (highest == std::ceil(highest) ? 1 : 0);
    // In the upper panel with 4 decades, a value of 1000 lies at 30 + 300 - 3 / 4 * 300 = 105.
    auto y = [&](double v) { return top + kPanelHeight - logOf(v) / decades * kPanelHeight; };
    out_ << "<text x=\"" << kLeft << "\" y=\"" << top - 8 << "\" font-weight=\"bold\">" << title
         << " (log scale)</text>\n";
    axes(top, decades);
    int seasons = 1;
    for (const Sample& s : r_.samples) seasons = std::max(seasons, s.season);
    for (int season = 1; season <= seasons; ++season)
      for (int zoo = 1; zoo <= 6; ++zoo) line(season, zoo, value, y);
  }

  void axes(double top, double decades) {
    const double bottom = top + kPanelHeight;
    out_ << "<rect x=\"" << kLeft << "\" y=\"" << top << "\" width=\"" << kWidth - kLeft - kRight
         << "\" height=\"" << kPanelHeight << "\" fill=\"none\" stroke=\"#999\"/>\n";
    // Thins the grid on tall scales: up to 15 decades each gets a line, at 20 every second one
    // does.
    const int step = std::max(1, static_cast<int>(decades / 8));
    for (int d = 0; d <= decades; d += step) {
      const double y = bottom - d / decades * kPanelHeight;
      out_ << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << Num(y)
           << "\" y2=\"" << Num(y) << "\" stroke=\"#eee\"/><text x=\"" << kLeft - 6 << "\" y=\""
           << Num(y + 4) << "\" text-anchor=\"end\">1e" << d << "</text>\n";
    }
    const double unit = hours_ ? 3600 : 86400;
    // Whole hours or days between labels, chosen to give at most 11 of them: a run of 30 hours is
    // labelled every 3 hours, from 0 to 30.
    const double ticks = std::max(1.0, std::ceil(end_ / unit / 10));
    for (double t = 0; t <= end_; t += ticks * unit)
      out_ << "<text x=\"" << Num(x(t)) << "\" y=\"" << bottom + 16 << "\" text-anchor=\"middle\">"
           << t / unit << (hours_ ? " h" : " d") << "</text>\n";
  }

  // The line of one zoo in one season: each season plays every zoo again.
  void line(int season, int zoo, const Value& value, const std::function<double(double)>& y) {
    const auto of = [season, zoo](const Sample& s) { return s.zoo == zoo && s.season == season; };
    size_t count = 0;
    for (const Sample& s : r_.samples) count += of(s);
    if (count == 0) return;
    // Counting first gives an even stride: 5000 samples give 5000 / 2000 + 1 = 3, so every third
    // one is drawn.
    const size_t stride = count / kMostPointsPerLine + 1;
    out_ << "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" << Colour(zoo)
         << "\" points=\"";
    size_t i = 0;
    for (const Sample& s : r_.samples) {
      // i counts this line's own samples and has already moved on when it is compared with count.
      // The comparison therefore holds back the last sample from being skipped, and the line
      // reaches its true end whatever the stride.
      if (!of(s) || (i++ % stride != 0 && i != count)) continue;
      out_ << Num(x(s.seconds)) << "," << Num(y(value(s))) << " ";
    }
    out_ << "\"/>\n";
  }

  void milestones(double axisY) {
    // axisY is the bottom edge of the lower panel, so a completion's dashed line crosses both
    // panels, while the short ticks start 22 units below it, under the time labels.
    const double top = kTop, bottom = axisY;
    for (const Milestone& m : r_.milestones) {
      const std::string at = Num(x(m.seconds));
      // The suffix has 9 characters, and something must stand before it. Ids with a season prefix,
      // such as s2.z6.complete, match as well.
      const bool complete = m.id.size() > 9 && m.id.compare(m.id.size() - 9, 9, ".complete") == 0;
      if (complete)
        out_ << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"" << top << "\" y2=\"" << bottom
             << "\" stroke=\"" << Colour(m.zoo) << "\" stroke-dasharray=\"4 3\"><title>" << m.id
             << "</title></line>\n";
      out_ << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"" << bottom + 22 << "\" y2=\""
           << bottom + 30 << "\" stroke=\"" << Colour(m.zoo) << "\"><title>" << m.id
           << "</title></line>\n";
    }
    out_ << "<text x=\"" << kLeft << "\" y=\"" << bottom + 42
         << "\">milestones (hover a tick for its name; dashed: a zoo completed)</text>\n";
  }

  void legend(double y) {
    // Starts at 500, and six entries 80 apart put the last one at 900, inside the width of 1000.
    double at = kLeft + 420;
    for (int zoo = 1; zoo <= 6; ++zoo, at += 80)
      out_ << "<rect x=\"" << at << "\" y=\"" << y - 9 << "\" width=\"14\" height=\"10\" fill=\""
           << Colour(zoo) << "\"/><text x=\"" << at + 18 << "\" y=\"" << y << "\">zoo " << zoo
           << "</text>\n";
  }

  const SimResult& r_;
  std::ostream& out_;
  double end_ = 1;
  bool hours_ = true;
};

}  // namespace

void WriteChart(const SimResult& result, std::ostream& out) {
  Chart(result, out).write();
}

}  // namespace sim
