! Writes the golden rows of tests/toolkit/format_golden_test.cpp: each value under each format as
! gfortran writes it with ties rounded away from zero (ROUND='COMPATIBLE'), the rounding the
! toolkit's formats use. Made with: gfortran format_golden.f90 -o format_golden && ./format_golden
program format_golden
  implicit none
  character(len=12), dimension(9) :: real_formats
  integer, dimension(9) :: real_widths
  double precision, dimension(15) :: reals
  integer, dimension(6) :: integers
  character(len=40) :: out
  integer :: i, j
  real_formats = [character(len=12) :: '(G15.5E2)', '(1PG13.3)', '(1PG11.3)', &
                  '(1pg9.3)', '(F6.0)', '(F7.1)', '(F8.3)', '(F10.2)', '(F13.1)']
  real_widths = [15, 13, 11, 9, 6, 7, 8, 10, 13]
  reals = [0d0, 1d0, -1d0, 0.5d0, -2.75d0, 12.5d0, 1234.5d0, -98765.4321d0, &
           1d-5, -3.3d-7, 1d5, 123456789d0, 1d38, -2.5d-100, 1000d0]
  integers = [0, 7, -42, 123456, -2147483647, 2147483647]
  do j = 1, size(reals)
    do i = 1, size(real_formats)
      out = ''
      write(out, real_formats(i), round='compatible') reals(j)
      write(*,'(A,ES24.16E3,A,A,A,A,A)') '    {', reals(j), ', "', trim(real_formats(i)), '", "', &
                                         out(1:real_widths(i)), '"},'
    end do
  end do
  do j = 1, size(integers)
    out = ''
    write(out, '(I11)') integers(j)
    write(*,'(A,I0,A,A,A)') '    {', integers(j), ', "(I11)", "', out(1:11), '"},'
    out = ''
    write(out, '(I20)') integers(j)
    write(*,'(A,I0,A,A,A)') '    {', integers(j), ', "(I20)", "', out(1:20), '"},'
  end do
end program
