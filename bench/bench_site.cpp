// Benchmarks of the results website on a generated regatta (1000 entries,
// 10 groups, 32 races): publishing it into a new folder (read, score,
// render, write), publishing again after one finish (the files it concerns
// written, the others compared), and rendering alone.
//
// Usage: bench_site [benchmark options] [REGATTA.trg]
// Without a file the regatta is generated into a temporary folder first.
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"

#include "core/live/live_site.h"
#include "core/live/site_publisher.h"
#include "core/store/race_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using trg::bench::QuietServices;
using trg::core::PublishSiteOnce;
using trg::core::SitePublishing;
using trg::core::TData_RaceFile;

void BM_PublishNewFolder(benchmark::State& state, const QString& path) {
  QuietServices services;
  QTemporaryDir folder;
  const SitePublishing publishing{path, folder.filePath(QStringLiteral("site")), {}, false, {}};
  for (auto _ : state) {
    const trg::core::SiteUpdate update = PublishSiteOnce(publishing, services);
    if (update.failed() || update.folder.written.isEmpty()) {
      state.SkipWithError("the site was not written");
      break;
    }
    state.PauseTiming();
    QDir(publishing.folder).removeRecursively();
    state.ResumeTiming();
  }
  state.SetLabel("goal < 1 s");
}

// A finish changed (a boat of the first group, race 1, DNF and back) and
// published; the change itself is not timed.
void BM_PublishAfterAFinish(benchmark::State& state, const QString& original) {
  QuietServices services;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("r.trg"));
  QFile::copy(original, path);
  const SitePublishing publishing{path, folder.filePath(QStringLiteral("site")), {}, false, {}};
  (void)PublishSiteOnce(publishing, services);
  bool dnf = false;
  qsizetype written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto opened = TData_RaceFile::openDetached(path, services, TData_RaceFile::DetachedUse::Change);
      dnf = !dnf;
      opened.store->Setkey(u"M 1", u"Status", 1, 0, dnf ? QStringLiteral("DNF") : QString());
      (void)opened.store->savefile();
    }
    state.ResumeTiming();
    const trg::core::SiteUpdate update = PublishSiteOnce(publishing, services);
    if (update.failed()) {
      state.SkipWithError("the site was not written");
      break;
    }
    written = update.folder.written.size();
  }
  state.counters["files_written"] = static_cast<double>(written);
  state.SetLabel("goal < 1 s");
}

void BM_Render(benchmark::State& state, const QString& path) {
  QuietServices services;
  auto opened = TData_RaceFile::openDetached(path, services);
  for (auto _ : state) {
    const trg::core::LiveSite site = trg::core::RenderLiveSite(*opened.store, QStringLiteral("r.trg"), {});
    benchmark::DoNotOptimize(site.files.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QTemporaryDir generated;
  const QString path = trg::bench::regattaArgumentOrExit(argc, argv, generated, "bench_site");
  benchmark::RegisterBenchmark("site/publish_new_folder", BM_PublishNewFolder, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("site/publish_after_a_finish", BM_PublishAfterAFinish, path)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("site/render", BM_Render, path)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
