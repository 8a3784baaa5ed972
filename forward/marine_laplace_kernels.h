#pragma once
// The Laplace-domain kernels of a horizontal electric dipole on the sea floor, already brought to
// the time domain by the Gaver-Stehfest sum (forward/stehfest_weights.h).
//
// Geometry: source and receiver on the sea floor; above them the sea (depth h0, conductivity
// sigma0) under the air; below them n layers, the last a half-space, each with a conductivity
// sigma_j, a thickness h_j (j < n) and a coefficient of anisotropy a_j = sqrt(rho_vertical /
// rho_horizontal) that acts on the toroidal (TM) mode. Time factor e^(st); s in 1/s, lengths in m.
//
// At the wavenumber kappa and Laplace variable s the two modes see the impedances of the seabed
// looking down (Z) and of the sea and air looking up (Zu):
//   TM: u_j = sqrt(mu0 sigma_j s + a_j^2 kappa^2), Z_n = u_n / sigma_n, upwards
//       Z = (u_j / sigma_j)(sigma_j Z + u_j T)/(sigma_j T Z + u_j), T = tanh(u_j h_j);
//       Zu = (u0 / sigma0)(T0 s eps0 u0 + sigma0 w0)/(u0 s eps0 + T0 sigma0 w0);
//   TE: v_j = sqrt(mu0 sigma_j s + kappa^2), Z_n = mu0 / v_n, upwards
//       Z = (mu0 / v_j)(mu0 T + Z v_j)/(T Z v_j + mu0);
//       Zu = (mu0 / u0)(T0 w0 + u0)/(w0 + u0 T0);
// with u0 = sqrt(mu0 sigma0 s + kappa^2), w0 = sqrt(mu0 eps0 s^2 + kappa^2), T0 = tanh(u0 h0).
// Source and receiver see the two in parallel, P = Z Zu / (Z + Zu). Each kernel sums over the
// twelve points s_i = i step (step = ln 2 / t), with w = V_i (V_i s_i for an impulse):
//
//   kernel            term                  value         transformed with
//   MarineKernelTM1   w P_TM / s            step r^2 sum   J1    (broadside, StehfestTEM)
//   MarineKernelTE1   w kappa P_TE          step r^3 sum   J1'   (broadside, StehfestTEM)
//   MarineKernelTM2   w kappa P_TM / s      -step r^3 sum  J1'   (inline, StehfestTEM2)
//   MarineKernelTE2   w P_TE                -step r^2 sum  J1    (inline, StehfestTEM2)
//
// The division by s turns the toroidal impulse quantity into a step response (the poloidal
// quantity carries the factor s of induction already).

#include <vector>

namespace orva {

// The marine model and the time point that the kernels read; its owner (the drivers of
// forward/stehfest_tem.h) fills it before each transform.
struct LaplaceKernelState {
  int layers = 0;                 // n, layers below the sea floor
  std::vector<double> sigma;      // sigma_j, S/m (n)
  std::vector<double> thickness;  // h_j, m (n - 1)
  std::vector<double> aniso;      // a_j (n; a missing entry counts as 1)
  double seaSigma = 0.0;          // sigma0, S/m
  double seaDepth = 0.0;          // h0, m
  double range = 0.0;             // r, m
  double step = 0.0;              // ln 2 / t, 1/s
  double mu0 = 0.0;               // H/m
  bool impulse = false;           // impulse instead of step response
};

double MarineKernelTM1(const LaplaceKernelState& state, double kappa);
double MarineKernelTE1(const LaplaceKernelState& state, double kappa);
double MarineKernelTM2(const LaplaceKernelState& state, double kappa);
double MarineKernelTE2(const LaplaceKernelState& state, double kappa);

}  // namespace orva
